/*
 * Keeps the running count of taps, which starts at the level's moves plus the extra ones.
 */
#include "gameplay/boosters/moves_left_controller.h"

#include "gameplay/level/game_settings.h"

namespace Jastrel::Gameplay {

MovesLeftController::MovesLeftController(const GameSettings& settings) : count_(settings.moves + settings.extraMoves) {}

// The count drops before either event, so listeners to both see the new value.
void MovesLeftController::Decrease() {
    --count_;
    onMoveUsed_.Invoke();
    InvokeMoveCountChanged(false);
}

void MovesLeftController::AddMoves(int value, bool updateImmediately) {
    count_ += value;
    InvokeMoveCountChanged(updateImmediately);
}

void MovesLeftController::InvokeMoveCountChanged(bool updateImmediately) {
    onMoveCountChanged_.Invoke(count_, updateImmediately);
}

}  // namespace Jastrel::Gameplay
