#pragma once

// What follows a car on the board: a booster car acts first, then the move phases run until none has work, and a
// car drives as far as the road lets it.

#include <cstdlib>
#include <memory>
#include <optional>

#include "gameplay/boosters/booster_controllers.h"
#include "gameplay/level/primitives.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_move_phase.h"
#include "gameplay/phases/i_move_strategy.h"
#include "gameplay/phases/movers/i_move.h"
#include "gameplay/rules/match_controller.h"

namespace Jastrel::Gameplay {

class MovePhaseFactory;

/// Hands each spawned car to the controller of its booster kind, and answers for that controller until the next spawn.
class BonusCarController final : public IBonusCarController {
public:
    BonusCarController(BoardControllerBase& controller, IBoardViewBase& view, IBonusCarAnimatorFactory& animators);

    Task<IBonusCarController*> ActivateAsBoosterAsync(FieldModel& boosterField) override;
    bool HasFinishedProcessing() const override { return !active_ || active_->HasFinishedProcessing(); }
    bool NeedsRegularMoveProcessing() const override { return !active_ || active_->NeedsRegularMoveProcessing(); }
    Task<> RefreshAsync() override { return active_ ? active_->RefreshAsync() : CompletedTask(); }

private:
    IBonusCarController* ControllerFor(const FieldModel& field);

    JokerController jokerController_;
    ClownController clownController_;
    PoliceController policeController_;
    TowTruckController towTruckController_;
    IBonusCarController* active_ = nullptr;
};

/// Runs the first phase that can act, then waits for the lock to be released or for the phase to call back. It never
/// polls. When no phase can act, the move is finished and the end rule is applied.
class MoveController final : public IMoveController {
public:
    /// Make it once the board has its final lock and its fields. The factory is only used during the call.
    MoveController(BoardControllerBase& controller, IBoardViewBase& view, MovePhaseFactory& phasesFactory);

    bool InProgress() const override { return inProgress_; }
    Event<>& OnMoveFinished() override { return onMoveFinished_; }
    Event<>& OnAfterMoveFinished() override { return onAfterMoveFinished_; }
    void Spawn(Direction fieldModelDirection) override;
    void Destroy() override;

private:
    void Move(MoveDirection& direction);
    void MoveFinished();

    BoardControllerBase& controller_;
    MoveDirection spawnDirection_;   ///< serves the first step of a move only
    MoveDirection directionCached_;  ///< serves all the others
    std::vector<std::unique_ptr<IMovePhase>> phases_;
    std::function<void()> update_;
    bool inProgress_ = false;
    Event<> onMoveFinished_;
    Event<> onAfterMoveFinished_;
    Lifetime lifetime_;
};

class BoardPhase : public IMovePhase {
public:
    explicit BoardPhase(BoardControllerBase& controller) : controller_(controller) {}

protected:
    BoardControllerBase& controller_;
};

/// Slides the cars of one direction, the leading car first.
class MoveCarsPhase final : public BoardPhase {
public:
    using BoardPhase::BoardPhase;

    /// Leaves the cursor on the first direction, from its own onwards, in which a car can move.
    bool CanRun(MoveDirection& direction) override;
    void Run(MoveDirection& direction, const std::function<void()>& update) override;

private:
    std::vector<FieldModel*> cars_;
};

/// Drives on the vehicles that stand on signs.
class SignPhase final : public BoardPhase {
public:
    using BoardPhase::BoardPhase;

    bool CanRun(MoveDirection& direction) override;
    void Run(MoveDirection& direction, const std::function<void()>& update) override;
};

/// Removes matched cars, unless a booster still has to act.
class MatchPhase final : public BoardPhase {
public:
    using BoardPhase::BoardPhase;

    /// The search itself scores the matches and announces them.
    bool CanRun(MoveDirection& direction) override;
    void Run(MoveDirection& direction, const std::function<void()>& update) override;

private:
    MatchList matches_;
};

/// Lets a booster that has come to rest act.
class BonusCarPhase final : public BoardPhase {
public:
    using BoardPhase::BoardPhase;

    bool CanRun(MoveDirection& direction) override;
    void Run(MoveDirection& direction, const std::function<void()>& update) override;

    LifetimeRef Life() const;

private:
    Task<> Refresh(MoveDirection* direction);
};

/// Gives the goals their turn.
class TargetPhase final : public BoardPhase {
public:
    using BoardPhase::BoardPhase;

    bool CanRun(MoveDirection& direction) override;
    void Run(MoveDirection& direction, const std::function<void()>& update) override;
};

/// Moves the road rollers.
class SpecialMovePhase final : public BoardPhase {
public:
    using BoardPhase::BoardPhase;

    bool CanRun(MoveDirection& direction) override;
    void Run(MoveDirection& direction, const std::function<void()>& update) override;
};

class BoardControllerBase;

/// Slides a car to the last cell it can reach, or off the board. The first cell ahead must be free or outside.
class CarMoveStrategy final : public IMoveStrategy {
public:
    explicit CarMoveStrategy(BoardControllerBase& controller) : controller_(controller) {}

    void Move(FieldModel& field) override;
    void Destroy() override {}

private:
    BoardControllerBase& controller_;
};

class BoardControllerBase;
class FieldModel;

/// The number of cells of a straight move.
inline int CalculateDiff(Point source, Point destination) {
    return std::abs((destination - source).Sum());
}

/// The move of cars, garbage trucks, ambulances and battery cars: a slide that ends with a turn when it stops on a
/// sign, or an escape when it ends outside the board.
class CarMove : public IMove {
public:
    CarMove(BoardControllerBase& controller, FieldModel& model, std::unique_ptr<IMoveAnimatorBase> animator);

    IMoveAnimatorBase& MoveAnimator() final { return *animator_; }
    void Destroy() override;
    Task<> Move(Point source, Point destination, std::function<void()> onComplete) final;

protected:
    virtual Task<> AnimateMove(Point source, Point destination);
    virtual void OnRegularMoveEnded();
    virtual void OnEscapeStarted();
    virtual void OnEscapeEnded();

    /// Each starts an animation that ends in the steps above.
    Task<> StartRegular(Point source, Point destination);
    Task<> StartEscape(Point source, Point destination);

    /// Completes the move's task and calls back. Whoever waited may delete this object, so nothing may follow.
    void Complete();

    BoardControllerBase& controller_;
    FieldModel& fieldModel_;

private:
    Task<> NewTask();
    void TurnIfCan();

    /// A callback for the animator, which does nothing once the game has ended.
    template <void (CarMove::*Step)()>
    std::function<void()> Callback();

    std::unique_ptr<IMoveAnimatorBase> animator_;
    std::function<void()> onMoveComplete_;
    std::optional<Completion<>> taskSource_;
    LifetimeRef boardLife_;
};

}  // namespace Jastrel::Gameplay
