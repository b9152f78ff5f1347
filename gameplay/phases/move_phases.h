#pragma once

// The steps of the move loop, in the order in which `MovePhaseFactory` makes them.

#include "gameplay/phases/i_move_phase.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;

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

    /// A car can move in some direction, from the cursor's own onwards.
    bool CanRun(const MoveDirection& direction) override;
    /// Leaves the cursor on the first of those directions, and moves its cars.
    void Run(MoveDirection& direction, const std::function<void()>& update) override;
};

/// Drives on the vehicles that stand on signs.
class SignPhase final : public BoardPhase {
public:
    using BoardPhase::BoardPhase;

    bool CanRun(const MoveDirection& direction) override;
    void Run(MoveDirection& direction, const std::function<void()>& update) override;
};

/// Removes matched cars, unless a booster still has to act.
class MatchPhase final : public BoardPhase {
public:
    using BoardPhase::BoardPhase;

    bool CanRun(const MoveDirection& direction) override;
    /// The search that it runs scores the matches and announces them.
    void Run(MoveDirection& direction, const std::function<void()>& update) override;
};

/// Lets a booster that has come to rest act.
class BonusCarPhase final : public BoardPhase {
public:
    using BoardPhase::BoardPhase;

    bool CanRun(const MoveDirection& direction) override;
    void Run(MoveDirection& direction, const std::function<void()>& update) override;

    LifetimeRef Life() const;

private:
    Task<> Refresh(MoveDirection* direction);
};

/// Gives the goals their turn.
class TargetPhase final : public BoardPhase {
public:
    using BoardPhase::BoardPhase;

    bool CanRun(const MoveDirection& direction) override;
    void Run(MoveDirection& direction, const std::function<void()>& update) override;
};

/// Moves the road rollers.
class SpecialMovePhase final : public BoardPhase {
public:
    using BoardPhase::BoardPhase;

    bool CanRun(const MoveDirection& direction) override;
    void Run(MoveDirection& direction, const std::function<void()>& update) override;
};

}  // namespace Jastrel::Gameplay
