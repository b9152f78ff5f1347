/*
 * Owns the behaviours and passes each finished move on to those still attached. Detaching leaves
 * the object in owned_, so a behaviour can detach itself in the middle of its own call.
 */
#include "gameplay/behaviours/behaviour_controller.h"

#include <utility>

namespace Jastrel::Gameplay {

BehaviourController::BehaviourController(LifetimeRef life, Event<>& moveFinished) : lifetime_(life) {
    moveFinished.Subscribe(lifetime_, [this] { OnMoveFinished(); });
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
    // The list is emptied first, so a detach made from within Destroy cannot disturb this loop.
    for (IBehaviour* behaviour : std::exchange(behaviours_, {})) {
        behaviour->Destroy();
    }
    lifetime_.End();
}

// Going backwards lets a behaviour detach itself: that shifts only those which have had their turn.
void BehaviourController::OnMoveFinished() {
    for (size_t i = behaviours_.size(); i-- > 0;) {
        // One call may detach several: if the call at index 4 leaves two, indexes 3 and 2 are
        // skipped.
        if (i < behaviours_.size()) {
            behaviours_[i]->MoveFinished();
        }
    }
}

}  // namespace Jastrel::Gameplay
