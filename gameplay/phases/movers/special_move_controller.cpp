/*
 * Passes each call on to the attached roller strategies in the order in which they were attached.
 * The lock gates only Check(), so a caller has to ask that before each Move().
 */
#include "gameplay/phases/movers/special_move_controller.h"

#include <algorithm>

#include "gameplay/phases/movers/roller_move_strategy.h"

namespace Jastrel::Gameplay {

// Constructor and destructor are defined here because the header only forward-declares
// RollerMoveStrategy, and unique_ptr needs the complete type to delete it.
SpecialMoveController::SpecialMoveController() = default;
SpecialMoveController::~SpecialMoveController() = default;

void SpecialMoveController::AttachMoveStrategy(std::unique_ptr<RollerMoveStrategy> strategy) {
    moveControllers_.push_back(std::move(strategy));
}

void SpecialMoveController::Init() {
    for (const auto& mover : moveControllers_) {
        mover->Init();
    }
}

bool SpecialMoveController::Check() {
    // While locked, no mover is even asked; with none attached the answer is false.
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
