#pragma once

#include <optional>

#include "app/foundation/rx_service.h"
#include "app/ui/contracts/i_view.h"

namespace Vantor {

class MapAvatar;

/// Walks the player's avatar to a newly unlocked level. What is asked before its segment has loaded waits for it.
class AvatarController {
public:
    static constexpr float kMoveDuration = 0.5F;

    AvatarController(LifetimeRef lifetime, RxService& rx) : rx_(rx), lifetime_(lifetime) {}

    bool AvatarExists() const { return playerAvatar_ != nullptr; }
    /// Null until the player's avatar has been shown.
    MapAvatar* PlayerAvatar() const { return playerAvatar_; }
    void SetPlayerAvatar(MapAvatar& avatar);
    /// Does nothing unless it is the avatar that is held.
    void Forget(const MapAvatar& avatar);
    /// The map has been left: whatever still waits for an avatar is given up.
    void Reset();

    /// Puts it back on the level before its own.
    void SetToLastPosition();
    /// Each calls back exactly once: on arrival, a frame after the walk is cut short, or at once if another is under
    /// way. The callback may be empty.
    void AnimateFull(Callback onComplete) { Animate(Goal::Home, std::move(onComplete)); }
    void AnimateHalfway(Callback onComplete) { Animate(Goal::Halfway, std::move(onComplete)); }
    void AnimateFromHalfwayToEnd(Callback onComplete) { AnimateFull(std::move(onComplete)); }

private:
    enum class Goal { Home, Halfway };
    struct Move {
        Goal goal;
        Callback onComplete;
    };

    void Animate(Goal goal, Callback onComplete);
    void Walk();
    void CutShort();

    RxService& rx_;
    MapAvatar* playerAvatar_ = nullptr;
    bool stepBack_ = false;
    std::optional<Move> move_;
    Lifetime lifetime_;
    Lifetime walking_{lifetime_};
};

}  // namespace Vantor
