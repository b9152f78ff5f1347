#pragma once

// What follows a car on the board: the move phases run, in their order, until none has work.

#include <functional>
#include <memory>
#include <vector>

#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_move_phase.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class IBoardViewBase;
class MovePhaseFactory;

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

}  // namespace Jastrel::Gameplay
