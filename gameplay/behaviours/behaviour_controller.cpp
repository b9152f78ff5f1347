#include "gameplay/behaviours/behaviour_controller.h"

#include <utility>

#include "gameplay/phases/i_move_controller.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {

BehaviourController::BehaviourController(BoardControllerBase& controller) : lifetime_(controller.Life()) {
    controller.MoveController().OnMoveFinished().Subscribe(lifetime_, [this] { OnMoveFinished(); });
}

void BehaviourController::AttachBehaviour(std::unique_ptr<IBehaviour> behaviour) {
    IBehaviour& attached = *owned_.emplace_back(std::move(behaviour));
    behaviours_.push_back(&attached);
    attached.Init();
}

void BehaviourController::DetachBehaviour(IBehaviour& behaviour) {
    std::erase(behaviours_, &behaviour);
    behaviour.Destroy();
}

void BehaviourController::Destroy() {
    for (IBehaviour* behaviour : std::exchange(behaviours_, {})) {
        behaviour->Destroy();
    }
    lifetime_.End();
}

// Going backwards lets a behaviour detach itself: that shifts only those which have had their turn.
void BehaviourController::OnMoveFinished() {
    for (size_t i = behaviours_.size(); i-- > 0;) {
        if (i < behaviours_.size()) {
            behaviours_[i]->MoveFinished();
        }
    }
}

}  // namespace Jastrel::Gameplay
