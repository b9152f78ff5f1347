/*
 * Runs a board from construction to teardown. The constructor makes the controllers that need only
 * the board, CreateRules adds the rest as one Rules object, and Start initialises them and lets
 * Update through. FinishIfShould turns the state of goals, arrows and moves into the completion
 * and out-of-moves events, and Destroy takes everything down in a fixed order.
 */
#include "gameplay/rules/board_controller_base.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/boosters/i_bonus_car_controller.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/boosters/tile_cleaner.h"
#include "gameplay/phases/bonus_car_controller.h"
#include "gameplay/phases/car_move_strategy.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/phases/move_controller.h"
#include "gameplay/phases/movers/special_move_controller.h"
#include "gameplay/phases/sign_controller.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/score/escape_controller.h"
#include "gameplay/score/score_controller.h"
#include "gameplay/targets/i_fly_animation_controller.h"
#include "gameplay/targets/target_controller.h"
#include "gameplay/targets/target_strategy_factory.h"

namespace Jastrel::Gameplay {
namespace {

// The comma fold runs left to right, so the argument order is the order of destruction.
template <typename... Rules>
void DestroyInOrder(Rules&... rules) {
    (rules.Destroy(), ...);
}

}  // namespace

// Each rule subscribes as it is made, so this is also the order in which they hear of things: the moves' end is heard
// by the score before the behaviours.
struct BoardControllerBase::Rules {
    // Parts that need each other get them as arguments: rules_ is still null while this runs, so
    // asking the board for a rule would throw.
    Rules(BoardControllerBase& board, IRuleParts& parts)
        : sounds(parts.CreateSoundEvents()),
          spawn(parts.CreateSpawnController(board)),
          moves(board, parts.View(), parts.Phases()),
          score(board.Life(), board.Settings(), moves.OnMoveFinished()),
          behaviours(board.Life(), moves.OnMoveFinished()),
          match(board, parts.View(), score, behaviours, *sounds),
          target(board, TargetStrategyFactory(board, parts.View(), parts.GoalViews())),
          bonusCars(board, parts.View(), parts.BoosterAnimators()),
          flights(parts.CreateFlyAnimationController(board)) {}

    // Members are initialised in this order, whatever the list above says. `match` takes
    // references to score, behaviours and sounds, so it has to stay below them.
    std::unique_ptr<IGameplaySoundEvents> sounds;
    std::unique_ptr<ISpawnController> spawn;
    Gameplay::MoveController moves;
    Gameplay::ScoreController score;
    Gameplay::BehaviourController behaviours;
    Gameplay::MatchController match;
    Gameplay::TargetController target;
    Gameplay::BonusCarController bonusCars;
    std::unique_ptr<IFlyAnimationController> flights;
};

// The controllers made here receive a board without rules, so their constructors must not ask it
// for any.
BoardControllerBase::BoardControllerBase(BoardModel model, GameSettings settings, int wildcardSeed,
                                         IDelayService& delays,
                                         std::function<void(std::function<void()> release)> releases)
    : BoardGrid(std::move(model), std::move(settings), wildcardSeed, std::move(releases)),
      delays_(delays),
      carMoveStrategy_(std::make_unique<Gameplay::CarMoveStrategy>(*this)) {
    colorController_ = std::make_unique<Gameplay::ColorController>(*this);
    specialMoveController_ = std::make_unique<Gameplay::SpecialMoveController>();
    movesLeftController_ = std::make_unique<Gameplay::MovesLeftController>(Settings());
    // Listening, and not looking at the next move's end: a single added move is spent by then.
    movesLeftController_->OnMoveCountChanged().Subscribe(Life(), [this](int count, bool /*updateImmediately*/) {
        // Only a rise above the stored count re-arms the report: after running out at 0, a count
        // of 1 clears it, while another 0 does not.
        if (movesWhenOut_ && count > *movesWhenOut_) {
            movesWhenOut_.reset();
        }
    });
    escapeController_ = std::make_unique<Gameplay::EscapeController>(*this);
    signController_ = std::make_unique<Gameplay::SignController>(*this, std::make_unique<SignHelper>(Model()));
    tileCleaner_ = std::make_unique<Gameplay::TileCleaner>(*this, Settings());
}

BoardControllerBase::~BoardControllerBase() {
    Shut();
}

// Needs CreateRules first, or the first call throws. `started_` is raised only after the four Init
// calls, so no Update reaches a rule that is half set up.
void BoardControllerBase::Start() {
    MatchController().Init();
    TargetController().Init();
    SpecialMoveController().Init();
    TileCleaner().Init();
    started_ = true;
    FieldEvents().SubscribeToTiles(Model());
}

bool BoardControllerBase::Update(float deltaTime) {
    // The flags are tested first, so a call before Start or after Destroy never touches the rules.
    // Completion does not stop updates.
    return started_ && !wasDestroyed_ && MatchController().Update(deltaTime);
}

void BoardControllerBase::FinishIfShould() {
    if (completed_ || wasDestroyed_) {
        return;
    }
    // Goals come first: a last move that completes them wins, even with no moves left and every
    // arrow filled.
    if (TargetController().IsComplete()) {
        Complete(true);
    } else if (!ArrowModule().IsAnyEmpty()) {
        Complete(false);
    } else if (!MovesLeftController().HasMoreMoves() && !movesWhenOut_) {
        // Stored before the event, since a listener may add moves at once: going from 0 to 5 then
        // clears the mark. Stored afterwards, it would stay set and silence the next report.
        movesWhenOut_ = MovesLeftController().Count();
        OutOfMoves();
    }
}

void BoardControllerBase::Finish() {
    if (!wasDestroyed_) {
        Complete(TargetController().IsComplete());
    }
}

void BoardControllerBase::Complete(bool won) {
    // Set before the event, so a listener that calls FinishIfShould returns at once instead of
    // completing again.
    completed_ = true;
    onCompleted_.Invoke(won);
}

void BoardControllerBase::Destroy() {
    // The flag goes up before any teardown, so a repeated or nested call returns here, and Update
    // and FinishIfShould do nothing from now on.
    if (std::exchange(wasDestroyed_, true)) {
        return;
    }
    // A board whose rules were never made has only those that it makes itself.
    Rules* const rules = rules_.get();
    if (rules) rules->flights->Destroy();
    DestroyEvents();
    if (rules) rules->behaviours.Destroy();
    specialMoveController_->Destroy();
    if (rules) rules->moves.Destroy();
    DestroyModel();
    if (rules) rules->target.Destroy();
    signController_->Destroy();
    if (rules) DestroyInOrder(rules->match, *rules->spawn, rules->score);
    onCompleted_.Clear();
    onOutOfMoves_.Clear();
    // Life ends last, so what is tied to it stays alive through the steps above. `rules_` is kept:
    // the accessors still answer after Destroy.
    EndLife();
}

void BoardControllerBase::CreateRules(IRuleParts& parts) {
    if (rules_) throw std::logic_error("The board's rules are made once");
    // Assigned only once every rule is built; if a constructor throws, `rules_` stays null and
    // CreateRules can be called again.
    rules_ = std::make_unique<Rules>(*this, parts);
}

// Every rule accessor below goes through here, so a call made too early throws instead of
// following a null pointer.
BoardControllerBase::Rules& BoardControllerBase::Built() const {
    if (!rules_) throw std::logic_error("The board's rules are not made yet");
    return *rules_;
}

ISpawnController& BoardControllerBase::SpawnController() const {
    return *Built().spawn;
}

IMoveController& BoardControllerBase::MoveController() const {
    return Built().moves;
}

Gameplay::MatchController& BoardControllerBase::MatchController() const {
    return Built().match;
}

ITargetController& BoardControllerBase::TargetController() const {
    return Built().target;
}

IBonusCarController& BoardControllerBase::BonusCarController() const {
    return Built().bonusCars;
}

IScoreController& BoardControllerBase::ScoreController() const {
    return Built().score;
}

Gameplay::BehaviourController& BoardControllerBase::BehaviourController() const {
    return Built().behaviours;
}

IGameplaySoundEvents& BoardControllerBase::SoundEvents() const {
    return *Built().sounds;
}

// Like the other accessors, gives a reference that lasts until the board itself is destructed.
IFlyAnimationController& BoardControllerBase::FlyAnimationController() const {
    return *Built().flights;
}

}  // namespace Jastrel::Gameplay
