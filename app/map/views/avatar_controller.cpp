/*
 * Holds at most one move for the player's avatar and runs it as soon as there is an avatar to
 * walk. Requests made earlier wait in stepBack_ and move_ until SetPlayerAvatar picks them up, the
 * step back first, so that the walk starts from the level before.
 */
#include "app/map/views/avatar_controller.h"

#include <algorithm>

#include "app/map/views/map_avatar.h"

namespace Vantor {

void AvatarController::SetPlayerAvatar(MapAvatar& avatar) {
    if (playerAvatar_ != nullptr) CutShort();
    playerAvatar_ = &avatar;
    if (std::exchange(stepBack_, false)) avatar.SetPosition(-1);
    if (move_) Walk();
}

void AvatarController::Forget(const MapAvatar& avatar) {
    if (playerAvatar_ != &avatar) return;
    playerAvatar_ = nullptr;
    CutShort();
}

void AvatarController::Reset() {
    stepBack_ = false;
    CutShort();
}

void AvatarController::SetToLastPosition() {
    stepBack_ = playerAvatar_ == nullptr;
    if (!stepBack_) playerAvatar_->SetPosition(-1);
}

void AvatarController::Animate(Goal goal, Callback onComplete) {
    if (move_) return CallIfSet(onComplete);
    move_ = {goal, std::move(onComplete)};
    if (playerAvatar_ != nullptr) Walk();
}

void AvatarController::Walk() {
    Vec2 target = playerAvatar_->GetPosition();
    if (move_->goal == Goal::Halfway) {
        // The midpoint between the avatar's own place and the level below. On level 1 the clamp
        // asks for level 1 again, not 0.
        target = (target + playerAvatar_->GetPosition(std::max(playerAvatar_->Level() - 1, 1))) / 2.0F;
    }
    playerAvatar_->MoveTo(target, kMoveDuration).OnComplete(walking_.Guard([this] {
        // move_ is emptied before the callback runs, so the callback may itself start the next
        // move.
        CallIfSet(std::exchange(move_, std::nullopt)->onComplete);
    }));
}

// The callback waits for a frame, because segments are being torn down around this call.
void AvatarController::CutShort() {
    // Renewing the lifetime silences the walk's own completion, which would otherwise find move_
    // empty.
    walking_.Renew();
    std::optional<Move> move = std::exchange(move_, std::nullopt);
    if (move && move->onComplete) rx_.NextFrame(lifetime_, std::move(move->onComplete));
}

}  // namespace Vantor
