#include "tests/journeys/whole_game/own_moves.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/levels/play/first_time_game.h"

namespace Vantor {
namespace {

// A bound, so that a board that the player cannot win fails the journey instead of holding it up.
constexpr int kGamesToTry = 400;

std::optional<Plan> Won(Levels::FirstTimeGame& game, int moves) {
    HeadlessPlayer& player = game.Player();
    if (player.Result() != Jastrel::Gameplay::GameResult::Won) return std::nullopt;
    player.PlayRushHour();
    return Plan{.taps = game.Taps(), .score = player.Score(), .moves = moves};
}

// A tutorial's own taps come first, as the hand asks for them. The hand is followed whatever the cars are, as they may
// be other than the tutorial expects once the intro has added some.
std::optional<Plan> Replay(const Levels::LevelLibrary& library, const Board& level, const GameSettings& settings,
                           const HeadlessPlayer::Intro& intro, const std::vector<Point>& taps) {
    Levels::FirstTimeGame game(library, level, settings, intro);
    const int moves = game.Player().MovesLeft();
    game.PlayScript(intro ? ScriptChecks::None : ScriptChecks::All);
    const auto afterScript = std::mismatch(taps.begin(), taps.end(), game.Taps().begin(), game.Taps().end()).first;
    for (auto tap = afterScript; tap != taps.end(); ++tap) {
        if (game.Player().Result() != Jastrel::Gameplay::GameResult::Playing || !game.Tap(*tap)) return std::nullopt;
    }
    return Won(game, moves);
}

}  // namespace

Plan PlanWin(const Levels::LevelLibrary& library, const Board& level, GameSettings settings,
             const HeadlessPlayer::Intro& intro, const StoredSolution& stored) {
    // On these copies only a tutorial selects boosters, and then each costs a move, as on the screen.
    settings.isBoostTutorial = true;
    const std::optional<Plan> plain = Replay(library, level, settings, {}, stored.taps);
    if (!plain || plain->score != stored.score) {
        throw std::runtime_error(fmt::format("The stored taps of board {} score {} without a screen, and {} stored",
                                             level.id, plain ? plain->score : 0, stored.score));
    }
    if (std::optional<Plan> still = Replay(library, level, settings, intro, stored.taps)) return *still;
    for (int temper = 0; temper < kGamesToTry; ++temper) {
        Levels::FirstTimeGame game(library, level, settings, intro);
        const int moves = game.Player().MovesLeft();
        game.PlayScript(ScriptChecks::None);
        game.PlayToTheEnd(Levels::Skill::Plausible, temper);
        if (std::optional<Plan> found = Won(game, moves)) {
            found->ownMoves = true;
            return *found;
        }
    }
    throw std::runtime_error(fmt::format("No win found for board {} in {} games", level.id, kGamesToTry));
}

}  // namespace Vantor
