#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/assets/contracts/animation_type.h"
#include "app/common/contracts/primitives.h"
#include "engine/animation/tween.h"
#include "engine/scene/sprite.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Vantor {

/// The game's named movements. Each gives a running `Tween`: await it, add `OnComplete` or `OnUpdate`, or `Kill` it.
/// It stops with its lifetime or its node, but not when the node is deactivated or pooled.
/// Positions are in the world, and a `Vec2` leaves z as it is, unless the comment says otherwise.
class ICarTweenService {
public:
    /// What the board's intro passes to `BounceAnimation`.
    static constexpr float kBoardTargetBounceDuration = 0.24F;
    static constexpr Vec3 kBoardTileBounceScale{1.2F, 1.2F, 1.2F};

    virtual ~ICarTweenService() = default;

    // With the type's curve and duration.
    virtual Tween Move(LifetimeRef life, Node go, Vec2 to, AnimationType type) = 0;
    virtual Tween MoveX(LifetimeRef life, Node go, float to, AnimationType type) = 0;
    virtual Tween MoveY(LifetimeRef life, Node go, float to, AnimationType type) = 0;

    /// At an even speed.
    virtual Tween Move(LifetimeRef life, Node go, Vec2 to, float duration) = 0;
    /// A slide that starts and ends softly.
    virtual Tween MoveX(LifetimeRef life, Node go, float to, float duration) = 0;
    /// Takes the local z to 0.
    virtual Tween MoveLocal(LifetimeRef life, Node go, Vec2 to, float duration, Ease ease) = 0;
    /// Takes the scale's z to 0.
    virtual Tween Scale(LifetimeRef life, Node go, Vec2 scale, float duration) = 0;
    /// To the orientation `degree` further on, by the shorter way.
    virtual Tween Rotate(LifetimeRef life, Node go, float degree, float duration) = 0;
    /// To 1 + `offset` times its size and back.
    virtual Tween ScaleUpAndDown(LifetimeRef life, Node go, float offset, float duration) = 0;
    /// To `scale` and back.
    virtual Tween BounceAnimation(LifetimeRef life, Node go, float duration, Vec3 scale) = 0;
    /// A flip-book.
    virtual Tween SpriteTween(LifetimeRef life, Ref<SpriteRenderer> renderer, std::vector<Sprite> sprites,
                              float duration) = 0;
    virtual Tween TweenFloat(LifetimeRef life, Ref<Animator> animator, std::string_view parameter, float to,
                             float duration) = 0;

    // The board.
    virtual Tween ScaleDownCar(LifetimeRef life, Node go) = 0;
    virtual Tween BounceBarrier(LifetimeRef life, Node go) = 0;
    /// Three tweens, of which the result is the one for y; only the lifetime stops them all.
    virtual Tween FlyToScore(LifetimeRef life, Node go, float x, float y) = 0;
    /// A new car's flight to its arrow; without a duration it takes the table's.
    virtual Tween MoveTrailX(LifetimeRef life, Node go, float x, std::optional<float> duration = {}) = 0;
    virtual Tween MoveTrailY(LifetimeRef life, Node go, float y, std::optional<float> duration = {}) = 0;

    // The camera. The entries end at x 0.
    virtual Tween ScrollCamera(LifetimeRef life, Node go, float toY, float duration) = 0;
    virtual Tween CameraBoardEntry(LifetimeRef life, Node go, float duration) = 0;

    /// Squashes the current level's pin over and over. When `active` ends, it finishes the cycle that it is in.
    virtual Tween MapPinActiveAnimation(LifetimeRef active, Node go) = 0;
    /// Travels the whole of `degree`, however many turns that is.
    virtual Tween SpinWheel(LifetimeRef life, Node go, float degree) = 0;
};

}  // namespace Vantor
