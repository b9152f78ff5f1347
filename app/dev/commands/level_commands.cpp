/*
 * Console commands that act on the level being played: they end it as a win or a loss, fill the
 * garage, renew its collectables and report its numbers. Whatever changes the level gets it
 * through LevelInPlay, which adds a check on the intro to the lookup in Level, while most of the
 * plain reads stop at Level. A refusal is a thrown CommandError, and an answer goes into
 * call.result. LevelCommands at the end ties the console names and argument counts to the
 * handlers.
 */
#include "app/dev/commands/commands.h"
#include "app/dev/running_level.h"
#include "app/liveops/contracts/i_collectable_controller.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/play/contracts/level_animations.h"
#include "gameplay/boosters/i_garage_controller.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/game_session.h"
#include "gameplay/targets/i_target_controller.h"
#include "shared/log.h"

namespace Vantor {
namespace {

using Call = CommandCall;

constexpr char kNoLevel[] = "No level is running";
constexpr char kNoMoves[] = "Getting number of moves failed, are you not in the saga map?";
constexpr char kNoExtraMoves[] = "Getting number of extra moves failed, are you not in the saga map?";
constexpr char kNoCar[] = "Getting car failed, are you not in the saga map?";

// Throws instead of returning null, so callers use the result unchecked. They hold the shared
// pointer for as long as they use references taken out of the game, such as its moves counter.
std::shared_ptr<IGame> Level(const Call& call, const char* failure = kNoLevel) {
    std::shared_ptr<IGame> game = RunningLevel(call.terminal.Services());
    if (!game) throw CommandError(failure);
    return game;
}

// Until the intro is over nobody listens to the rules, so a level that ended then would never settle.
std::shared_ptr<IGame> LevelInPlay(const Call& call, const char* failure = kNoLevel) {
    std::shared_ptr<IGame> game = Level(call, failure);
    const IPlayService* play = call.Services().Find<IPlayService>();
    // A missing input on the manager is what marks the intro as unfinished. Without a play service
    // the check is skipped and the level is accepted.
    if (play != nullptr && play->Manager()->Input() == nullptr) throw CommandError("The level's intro is not over");
    return game;
}

// Moves are only taken away, never added, and at least one is kept. With 20 left and `moves` at 5
// the counter drops 15 times; with `moves` at 0 it stops at 1; with the largest int the loop does
// not run. The targets are completed before FinishIfShould, which has to find them done.
void WinWithAtMost(const IGame& game, int moves) {
    IPlayedLevel& board = game.Controller();
    while (board.MovesLeftController().Count() > std::max(moves, 1)) board.MovesLeftController().Decrease();
    board.TargetController().SetProgressToFinish();
    board.FinishIfShould();
}

void CompleteGame(Call& call) {
    // True, the default, leaves one move for the rush hour, and false leaves them all. The command
    // "win" takes no argument and so gets the default. The temporary pointer lives until the call
    // returns.
    WinWithAtMost(*LevelInPlay(call), call.Bool(0, true) ? 1 : std::numeric_limits<int>::max());
}

// The rush hour turns the moves that are left into points. Where it does not come, they are worth nothing, and
// the stars cannot be chosen.
void CompleteGameWithStars(Call& call) {
    const std::shared_ptr<IGame> game = LevelInPlay(call);
    if (!call.Services().Outro().HasRushHour(*game))
        throw CommandError("This level has no rush hour, so its stars cannot be chosen");
    const int level = call.Services().PlayService().Manager()->CurrentLevel();
    // An argument outside 1 to 3 is pulled to the nearest end: 0 asks for one star, 7 for three.
    const int score =
        call.Services().LevelScore().ConvertStarsAmountToMinScore(std::clamp(call.Int(0, 3), 1, 3), level);
    const int perMove = game->Controller().ScoreController().GetPoints(ScoreType::RUSH_HOUR);
    // The division rounds down, so one more move carries the points past the score: for 10000
    // points at 3000 a move, 3 + 1 = 4 moves give 12000. The result is a cap on the moves that are
    // left. When a move is worth nothing, the division is avoided and all the moves stay.
    WinWithAtMost(*game, perMove > 0 ? score / perMove + 1 : std::numeric_limits<int>::max());
}

void FailGame(Call& call) {
    const std::shared_ptr<IGame> game = LevelInPlay(call);
    // The reference belongs to the game, which the local pointer above keeps alive. Unlike a win,
    // a loss takes the counter right down to 0 before asking the level to finish.
    MovesLeftController& moves = game->Controller().MovesLeftController();
    while (moves.Count() > 0) moves.Decrease();
    game->Controller().FinishIfShould();
}

void FillGarage(Call& call) {
    const std::shared_ptr<IGame> game = LevelInPlay(call);
    if (call.Services().UnlockService().Garage().State() != UnlockState::Full)
        throw CommandError("The garage is locked");
    game->Garage().Fill();
}

template <class Collectable>
Collectable& CollectableOf(const Call& call, CollectableType type) {
    // Called only for its checks; the pointer it returns is dropped.
    LevelInPlay(call);
    auto* controller = call.Services().Find<ICollectableController>();
    // A missing controller, a missing collectable and one of another class all end as null here,
    // and so in the same error. The reference that is returned is not owned by the caller.
    auto* found = controller != nullptr ? dynamic_cast<Collectable*>(controller->GetCollectable(type)) : nullptr;
    if (found == nullptr) throw CommandError("This level has no collectable of the type " + EnumName(type));
    return *found;
}

void GenerateHat(Call& call) {
    auto& hat = CollectableOf<HatCollectable>(call, CollectableType::Hat);
    // The old hat goes first, so that Start places the new one on a board without it.
    hat.ClearHat();
    hat.Start();
}

void GenerateObject(Call& call) {
    auto& objects = CollectableOf<ObjectsCollectable>(call, CollectableType::Objects);
    // A list of its own, so that the loop does not walk one that Collect may be changing.
    const std::vector<FieldModel*> placed = objects.GeneratedObjects();
    for (FieldModel* object : placed) objects.Collect(*object);
    objects.Start();
}

void GetCurrentCar(Call& call) {
    const std::shared_ptr<IGame> game = LevelInPlay(call, kNoCar);
    // Asking in the middle of a move would change a seeded game.
    if (!game->Session().IsAtRest()) throw CommandError("A move is running");
    const Car car = game->Controller().ColorController().GetCar();
    call.result = fmt::format("type: {}, color: {}", EnumName(car.type), EnumName(car.color));
}

void GetMovesLeft(Call& call) {
    // Level is enough for a read, so this also answers during the intro.
    call.result = fmt::format("moves: {}", Level(call, kNoMoves)->Controller().MovesLeftController().Count());
}

void IsTutorialLevel(Call& call) {
    call.result = Level(call)->Board().IsTutorialBoard() ? "True" : "False";
    Log::Info("isTutorialLevel: " + call.result);
}

}  // namespace

std::vector<TerminalCommand> LevelCommands() {
    constexpr auto kAny = TerminalCommand::kAny;
    return {
        {"win", 0, 0, "Quickly wins current level, no questions asked.", CompleteGame},
        {"completeGame", 0, 1, "Completes a game, parameter [true/false] skips rush or not, true by default",
         CompleteGame},
        {"CompleteGameWithGivenAmountOfStars", 0, 1, "Completes a game with given amount of stars [0]",
         CompleteGameWithStars},
        {"failGame", 0, kAny, "Sets player moves to 0 which causes game to fail automatically", FailGame},
        {"fillGarage", 0, kAny, "Fills garage", FillGarage},
        {"generateHat", 0, kAny, "Collects the hat in play and places a new one", GenerateHat},
        {"generateObject", 0, kAny, "Collects the level's objects and generates a new set", GenerateObject},
        {"getCurrentCar", 0, kAny, "Command returns which car is currently in use.", GetCurrentCar},
        {"getDefaultMoves", 0, kAny, "Returns default initial number of moves on current board.",
         [](Call& call) { call.result = fmt::format("moves: {}", Level(call, kNoMoves)->Settings().moves); }},
        {"getExtraMoves", 0, kAny, "Returns number of extra moves.",
         [](Call& call) {
             // Comes from the level's settings, not from the counter that getMovesLeft reads, so
             // moves already played do not change it.
             call.result = fmt::format("extraMoves: {}", Level(call, kNoExtraMoves)->Settings().extraMoves);
         }},
        {"getMovesLeft", 0, kAny, "Returns number of moves left", GetMovesLeft},
        {"isTutorialLevel", 0, 0, "Returns true if current level is tutorial, false otherwise", IsTutorialLevel},
    };
}

}  // namespace Vantor
