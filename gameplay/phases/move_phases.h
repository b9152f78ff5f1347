#pragma once

#include "gameplay/board/match_controller.h"
#include "gameplay/level/primitives.h"
#include "gameplay/phases/i_move_phase.h"

namespace Jastrel::Gameplay {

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

}  // namespace Jastrel::Gameplay
