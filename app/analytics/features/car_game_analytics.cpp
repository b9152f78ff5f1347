/*
 * Reports the course of a level, from its start through a win, a loss or a departure, along with
 * the lives and coins that go with it. Each method reads the game it is given at the moment of the
 * call, so it has to be called while that game still holds its final numbers. The endings share
 * the name "game_finished" and differ in the names and the result that follow it. Shared helpers
 * write the groups of parameters that several events have in common.
 */
#include "app/analytics/features/car_game_analytics.h"

#include <algorithm>

#include "app/analytics/analytics_utilities.h"
#include "app/game/contracts/i_game_history.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/score/i_score_controller.h"
#include "shared/text.h"

namespace Vantor {

using namespace AnalyticsUtilities;

namespace {

std::string Goals(const IGame& game) {
    return game.Settings().targets.ZazIds();
}

// Counts the fields that hold a car with a colour; cars of colour `None` are left out. The start
// and the endings use the same count, so "cars_starting" and "cars_remaining" can be compared.
int CarsOnBoard(const IGame& game) {
    const auto& fields = game.Model().GameFields();
    return static_cast<int>(std::count_if(fields.begin(), fields.end(), [](const FieldModel* field) {
        return field->HasType(FieldType::Car) && field->Color() != FieldColor::None;
    }));
}

// The moves and cars of the game so far, shared by each of the endings so that they report the
// same set.
void AddCourse(IAgregateEventBuilder& event, const IGame& game) {
    const IGameHistory& history = game.History();
    event.Parameter("moves_made", history.MovesMade())
        .Parameter("cars_escaped", history.ReleasedPlayableCars())
        .Parameter("cars_matched_log", history.CarsMatchedLog())
        .Parameter("cars_matched_by_count", history.CarsMatchedByCount())
        .Parameter("cars_matched_by_color", history.CarsMatchedByColor())
        .Parameter("cars_remaining", CarsOnBoard(game));
}

}  // namespace

// The event's value is the player's star count for this level, not a result of the game that is
// starting. The moves include the extra ones: 20 moves and 3 extra give a "moves_left" of 23.
void CarGameAnalytics::GameStart(const IGame& game, std::string_view boardRules) {
    Send({"game_started", "gameplay", Goals(game)}, [&](Builder& event) {
        const GameSettings& settings = game.Settings();
        event.Value(Peers().levelScores->GetPlayerStarCount(game.Position()))
            .Parameter("moves_left", settings.moves + settings.extraMoves)
            .Parameter("score", 0)
            .Parameter("cars_starting", CarsOnBoard(game))
            .Parameter("seed", settings.seeds.board)
            .Parameter("car_seed", settings.seeds.car)
            .Parameter("garage_seed", settings.seeds.garage)
            .Parameter("boardVersion", game.Board().boardVersion)
            .Parameter("rules", boardRules);
        AddLiveOpNameParameter(event, Peers(), game.Type());
        const auto& gamesRequired = game.Board().gamesRequiredToChangeSeed;
        // The list is optional and may be empty, so both are checked before its front is read.
        // Only the first number is sent: {3, 5} reports 3.
        if (game.Type() == GameType::RegularGame && gamesRequired && !gamesRequired->empty()) {
            event.Parameter("games_req", gamesRequired->front());
        }
    });
}

void CarGameAnalytics::GameLost(const IGame& game, std::string_view boardRules) {
    Send({"game_finished", "gameplay", Goals(game), "lose"}, [&](Builder& event) {
        event.Parameter("seed", game.Settings().seeds.board);
        AddCourse(event, game);
        event.Parameter("boardVersion", game.Board().boardVersion)
            .Parameter("rules", boardRules)
            .Parameter("gameplay_result", "lose");
        AddMovesLeft(event, &game);
        AddScore(event, &game);
    });
}

// Counts as a loss in "gameplay_result", though the event's own name for it is "terminate".
void CarGameAnalytics::GameQuit(const IGame& game, std::string_view boardRules) {
    GameLeft(game, boardRules, "terminate", "lose");
}

// Has no result: "gameplay_result" is written with an empty value.
void CarGameAnalytics::GameAbandoned(const IGame& game, std::string_view boardRules) {
    GameLeft(game, boardRules, "abandon", {});
}

void CarGameAnalytics::GameWon(const IGame& game, std::string_view boardRules) {
    Send({"game_finished", "gameplay", Goals(game), "win"}, [&](Builder& event) {
        const bool isRegular = game.Type() == GameType::RegularGame;
        const int points = game.Controller().ScoreController().RealScore();
        // The stars come from the points of this game, not from the player's count as at the
        // start. Only regular games have them; other types report 0 stars and no "coins_change".
        const int stars = isRegular ? Peers().levelScores->GetStarCount(game.Position(), points) : 0;
        event.Value(stars);
        AddMovesLeft(event, &game);
        AddCourse(event, game);
        AddScore(event, &game);
        AddSeedAndVersion(event, &game);
        event.Parameter("rules", boardRules)
            .Parameter("gameplay_result", "win")
            .Parameter("stars_received", stars)
            .Parameter("points_received", points);
        if (isRegular) event.Parameter("coins_change", LevelCoins(game));
    });
}

// The change is a fixed -1, so call this once for each life that is lost.
void CarGameAnalytics::LifeLost(const IGame& game, std::string_view boardRules) {
    Send({"life_lost", "gameplay", Goals(game), "life"}, [&](Builder& event) {
        event.Parameter("lives_change", -1);
        AddMovesLeft(event, &game);
        AddScore(event, &game);
        event.Parameter("rules", boardRules);
    });
}

// Reports the level's coins once, not doubled: the same amount that a regular win reports as its
// own "coins_change".
void CarGameAnalytics::DoubleReward(const IGame& game, std::string_view boardRules) {
    Send({"double_coins_granted", "gameplay", "summary"}, [&](Builder& event) {
        AddMovesLeft(event, &game);
        AddScore(event, &game);
        AddSeedAndVersion(event, &game);
        event.Parameter("rules", boardRules).Parameter("coins_change", LevelCoins(game));
    });
}

// The bonus name is lowercased, so spellings that differ only in case are counted together.
void CarGameAnalytics::GameplayBonus(GameplayBonusType bonusType, std::string_view bonusName) {
    Send({"gameplay_bonus", "gameplay", EnumName(bonusType), ToLower(bonusName)});
}

// The common part of quitting and abandoning. Its value is the player's star count for the level,
// since a game left early earns none here, and unlike a win or a loss it writes no score.
void CarGameAnalytics::GameLeft(const IGame& game, std::string_view boardRules, std::string_view how,
                                std::string_view result) {
    Send({"game_finished", "gameplay", Goals(game), how}, [&](Builder& event) {
        event.Value(Peers().levelScores->GetPlayerStarCount(game.Position()));
        AddMovesLeft(event, &game);
        AddCourse(event, game);
        AddSeedAndVersion(event, &game);
        event.Parameter("rules", boardRules).Parameter("gameplay_result", result);
    });
}

int CarGameAnalytics::LevelCoins(const IGame& game) const {
    // The amount depends only on whether the board is marked hard, not on the points or stars of
    // the game.
    const Parameters& parameters = Peers().settings->GetParameters();
    return game.Board().isHard ? parameters.hardLevelCoins : parameters.regularLevelCoins;
}

void GameHudAnalytics::FreeBoostIcon(std::string_view name) {
    // No game is passed in, so the goals are looked up through the peers; the second name is left
    // empty.
    Send({name, {}, GoalIds(Peers()), "ad_boost_popup"});
}

}  // namespace Vantor
