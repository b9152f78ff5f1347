#include "gameplay/phases/movers/special_move_controller.h"

#include <algorithm>

namespace Jastrel::Gameplay {

void SpecialMoveController::AttachMoveStrategy(std::unique_ptr<IMovableStrategy> strategy) {
    const auto place = std::find_if(moveControllers_.begin(), moveControllers_.end(),
                                    [&](const auto& mover) { return mover->Priority() > strategy->Priority(); });
    moveControllers_.insert(place, std::move(strategy));
}

void SpecialMoveController::Init() {
    for (const auto& mover : moveControllers_) {
        mover->Init();
    }
}

bool SpecialMoveController::Check() {
    return !locked_ && std::any_of(moveControllers_.begin(), moveControllers_.end(),
                                   [](const auto& mover) { return mover->Check(); });
}

void SpecialMoveController::Move() {
    for (const auto& mover : moveControllers_) {
        mover->Move();
    }
}

// The movers are not freed here: the game can end inside a callback of theirs.
void SpecialMoveController::Destroy() {
    locked_ = true;
    for (const auto& mover : moveControllers_) {
        mover->Destroy();
    }
}

}  // namespace Jastrel::Gameplay
