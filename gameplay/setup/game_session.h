#pragma once

#include <optional>

#include "gameplay/boosters/i_boost_controller.h"
#include "gameplay/boosters/i_garage_controller.h"
#include "gameplay/level/board.h"
#include "gameplay/level/car.h"
#include "gameplay/phases/input_state.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/star_controller.h"
#include "gameplay/setup/game_presentation.h"
#include "gameplay/setup/rule_clock.h"

namespace Jastrel::Gameplay {

class BoostControllerBase;
class GaragePoolProvider;
class GameplayLogController;
class IBoardViewBase;
class PresentedBoard;

struct SessionOptions {
    /// Settles which pair a joker completes when several would do. To replay a game, pass the same number.
    int wildcardSeed = 0;
    /// Without it the gameplay log stays empty, which spares those who play millions of moves.
    bool keepLog = true;
};

/// One game of a level, from its cells to its end: the one way to build a board and to play it, with or without a
/// screen. Go through the five steps once, in order; whatever is shown (tiles, views, the intro) fits between them.
/// The constructor and the steps throw `LevelError` for a level that cannot be played.
class GameSession {
public:
    /// Makes the tiles. The level's contents must be loaded, and the presentation must outlive the session.
    GameSession(Board level, GameSettings settings, GamePresentation& presentation, SessionOptions options = {});
    ~GameSession();

    /// 1. The level's fields. Random cars have neither colour nor direction yet.
    void CreateFields();
    /// 2. The board's controllers and behaviours, then the seeded layout. Now the fields can be given their views.
    void CreateRules();
    /// 3. Stars, boosters, the garage and the first car.
    void Init();
    /// 4. The rules begin to listen; the intro is over.
    void Start();
    /// 5. Applies the end rule to the untouched board, and lets taps in.
    void OpenForTaps();

    /// Call it every frame. The game advances in the fixed frames of its own clock, however long the caller's are.
    void Update(float deltaTime);
    /// Runs the next frame in which anything happens. False, and nothing done, when there is none.
    bool RunNextBusyFrame();

    /// No move is running, and nothing of the last one is still to come.
    bool IsAtRest() const;
    /// At rest, with moves left and the game not over.
    bool AcceptsTaps() const;
    /// A press and a release on the same free arrow send the next car. Gives the kind of car that is waiting, or
    /// nothing when the event was dropped because taps are not accepted.
    std::optional<PlayerInputType> OnInput(InputState state, Point cell);
    /// Ask only at rest: in the middle of a move, asking would change a seeded game.
    Car NextCar();
    /// Set once the game is won (true) or lost for want of a free arrow. Running out of moves leaves it open.
    std::optional<bool> Outcome() const { return outcome_; }

    const Board& Level() const { return level_; }
    BoardControllerBase& Controller() { return controller_; }
    const BoardControllerBase& Controller() const { return controller_; }
    const RuleClock& Clock() const { return clock_; }
    /// Null without `SessionOptions::keepLog`.
    GameplayLogController* Log() const { return log_.get(); }
    /// For those who add a field after `CreateRules`: its `CreateField` makes the field playable and has it shown.
    IBoardViewBase& View();
    /// These three throw before `Init`.
    StarController& Stars() const;
    IBoostController& Boost() const;
    IGarageController& Garage() const;
    /// After `Init`. While it is set, the boosters that the player selects are the tutorial's: each costs a move.
    void SetIsBoostTutorial(bool value);

    /// Nothing happens any more, and every field is destroyed. Safe at any step, inside a callback, and twice; the
    /// object itself must stay until that callback has returned.
    void Destroy();

private:
    void RunFrame();

    Board level_;
    GamePresentation& presentation_;
    SessionOptions options_;
    RuleClock clock_;
    BoardControllerBase controller_;
    std::unique_ptr<GameplayLogController> log_;  // from `CreateRules`
    std::unique_ptr<PresentedBoard> view_;
    std::unique_ptr<StarController> stars_;
    std::unique_ptr<GaragePoolProvider> garagePools_;
    std::unique_ptr<BoostControllerBase> boost_;
    std::unique_ptr<IGarageController> garage_;

    float unspentSeconds_ = 0;
    bool rulesAreCounting_ = false;  ///< a rule counts frames by itself, so none may be skipped
    bool moveIsRunning_ = false;
    bool isOpen_ = false;
    std::optional<bool> outcome_;
};

}  // namespace Jastrel::Gameplay
