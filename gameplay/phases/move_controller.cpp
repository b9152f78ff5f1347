/*
 * Drives the move loop one step at a time: Move runs the first phase that has work and returns,
 * and a release of the lock or a call of update_ brings it back. When no phase has work the move
 * is finished. Resumed steps use directionCached_, so the direction given to Spawn reaches only
 * the step that Spawn starts.
 */
#include "gameplay/phases/move_controller.h"

#include "gameplay/phases/move_phase_factory.h"
#include "gameplay/phases/sign_controller.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {

MoveController::MoveController(BoardControllerBase& controller, IBoardViewBase& view, MovePhaseFactory& phasesFactory)
    : controller_(controller),
      phases_(phasesFactory.CreatePhasesInOrder(controller, view)),
      update_([this] { Move(directionCached_); }),
      lifetime_(controller.Life()) {
    controller_.Locker().OnUnlocked(lifetime_, update_);
}

void MoveController::Spawn(Direction fieldModelDirection) {
    spawnDirection_.Reset();
    spawnDirection_.SetOrderedDirection(fieldModelDirection);
    Move(spawnDirection_);
}

void MoveController::Destroy() {
    lifetime_.End();
    onMoveFinished_.Clear();
    onAfterMoveFinished_.Clear();
}

void MoveController::Move(MoveDirection& direction) {
    if (!controller_.Locker().IsUnlocked() || controller_.SignController().InProgress()) {
        return;  // the coming release resumes the loop
    }
    inProgress_ = true;
    // Each step begins again at the first phase, so an earlier phase that has work once more goes
    // before the later ones.
    for (const auto& phase : phases_) {
        if (phase->CanRun(direction)) {
            phase->Run(direction, update_);
            return;
        }
    }
    MoveFinished();
}

void MoveController::MoveFinished() {
    // These listeners run while inProgress_ is still true and the end rule has not been applied.
    // Those of onAfterMoveFinished_ rely on both being settled, so the order matters.
    onMoveFinished_.Invoke();
    controller_.FinishIfShould();
    directionCached_.Reset();
    inProgress_ = false;
    onAfterMoveFinished_.Invoke();
}

}  // namespace Jastrel::Gameplay
