/*
 * Follows one game from start to result and reports it to analytics. Init subscribes to the game's
 * events for the given lifetime and then reports the start, which also stores the board's rules in
 * a cache. Later reports read the rules from there, since the board may be cleared by the time the
 * result is known. The level funnel is separate and works without analytics.
 */
#include "app/play/flow/game_logger.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/analytics/contracts/i_funnel_service.h"
#include "app/foundation/app_state_service.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"
#include "app/play/flow/rules_finder.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/rules/match_controller.h"

namespace Vantor {

namespace {

/// The events' boards have positions of their own, which the level funnel must not take for the map's.
bool CountsInLevelFunnel(GameType type) {
    return type == GameType::RegularGame || type == GameType::EndlessLevels;
}

void ReportMatch(IGameAnalytics& analytics, std::size_t cars) {
    // Groups of 4 and 5 earn a bonus worth reporting; other sizes send nothing.
    if (cars == 5) analytics.GameplayBonus(GameplayBonusType::match5, "ADD_MOVES");
    if (cars == 4) analytics.GameplayBonus(GameplayBonusType::match4, EnumName(BoostType::JOKER));
}

}  // namespace

void GameLogger::Init(LifetimeRef lifetime) {
    // Init needs a game to be present. The handlers below keep this reference, so the lifetime
    // must end before the game does.
    IGame& game = *manager_.Game();
    IFunnelService* const funnel = peers_.funnel.Find();
    // Stands before the analytics check, so that the funnel starts even when there is no
    // analytics.
    if (funnel != nullptr && CountsInLevelFunnel(game.Type())) funnel->LevelFunnel().Start(game.Position());

    IAnalyticsService* const analytics = peers_.analytics.Find();
    if (analytics == nullptr) return;
    IAnalyticsHelper& helper = analytics->Helper();

    manager_.OnPlayManagerSettle().Subscribe(
        lifetime, [this, &helper, &game](const LastGameInfo& info) { ReportResult(helper, game, info.result); });
    game.Boost().OnBoostUsed().Subscribe(lifetime, [this, &helper](BoostType type, BoostSource source) {
        // Boosts that come with a continues pack are not counted as used by the player.
        if (source == BoostSource::ContinuesPack) return;
        helper.HandleBoostUsedEvent(BoostUseEventType::Use, source, type, 1, GetBoardRules());
    });
    game.Controller().MatchController().OnCarsMatched().Subscribe(
        lifetime, [&helper](const FieldList& cars) { ReportMatch(helper.Game(), cars.size()); });
    game.Garage().OnBoostAdded().Subscribe(lifetime, [&helper](BoostType type) {
        helper.Game().GameplayBonus(GameplayBonusType::garage, EnumName(type));
    });
    // Sent at each pause, as a paused app may be closed without further notice. The game can still
    // go on and report a result afterwards.
    peers_.appState.OnApplicationPause().Subscribe(
        lifetime, [this, &helper, &game] { helper.Game().GameAbandoned(game, GetBoardRules()); });
    // Last, so the handlers are already in place when the start is reported.
    ReportStart(helper, game);
}

std::string GameLogger::GetBoardRules() {
    const std::shared_ptr<IGame> game = manager_.Game();
    if (!game) return {};
    const int boardId = game->Board().id;
    // Looked up before the Alive test, so a finished game still gets the rules found while its
    // board was whole.
    if (const auto cached = cachedBoardRules_.find(boardId); cached != cachedBoardRules_.end()) return cached->second;
    if (!game->Life().Alive()) return {};  // its board has been cleared, which says nothing about the level
    // An empty answer from the returns above is not cached, so a later call can still find the
    // rules.
    return cachedBoardRules_[boardId] = RulesFinder::GetBoardRules(game->Model());
}

void GameLogger::ReportStart(IAnalyticsHelper& helper, const IGame& game) {
    helper.Game().GameStart(game, GetBoardRules());
    if (auto* attribution = peers_.attribution.Find()) attribution->Helper().GameStart();
    const AnalyticsEvent::Data started{{"name", std::string("game_started")},
                                       {"board_id", game.Board().id},
                                       {"board_position", game.Position()},
                                       {"ab_test", peers_.prefs.GetInt("test_id")},
                                       {"vda_id", peers_.analytics->VdaUserId()}};
    // Sent to the Firebase sink alone, apart from the helper's own start event.
    peers_.framework->Analytics().LogEvent(started, false, {kFirebaseSink});
}

void GameLogger::ReportResult(IAnalyticsHelper& helper, const IGame& game, GameResult result) {
    const std::string rules = GetBoardRules();
    switch (result) {
        case GameResult::Won: helper.Game().GameWon(game, rules); break;
        case GameResult::Terminate: helper.Game().GameQuit(game, rules); break;
        case GameResult::Lose:
            helper.Game().GameLost(game, rules);
            // A lost regular game also costs a life, so it sends two events; other game types send
            // just the loss.
            if (game.Type() == GameType::RegularGame) helper.Game().LifeLost(game, rules);
            break;
    }
}

}  // namespace Vantor
