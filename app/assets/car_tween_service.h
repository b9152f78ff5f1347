#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/assets/animation_curve_service.h"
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
class CarTweenService final {
public:
    explicit CarTweenService(AnimationCurveService& curves) : curves_(curves) {}

    /// What the board's intro passes to `BounceAnimation`.
    static constexpr float kBoardTargetBounceDuration = 0.24F;
    static constexpr Vec3 kBoardTileBounceScale{1.2F, 1.2F, 1.2F};

    // With the type's curve and duration.
    Tween Move(LifetimeRef life, Node go, Vec2 to, AnimationType type);
    Tween MoveX(LifetimeRef life, Node go, float to, AnimationType type);
    Tween MoveY(LifetimeRef life, Node go, float to, AnimationType type);

    /// At an even speed.
    Tween Move(LifetimeRef life, Node go, Vec2 to, float duration);
    /// A slide that starts and ends softly.
    Tween MoveX(LifetimeRef life, Node go, float to, float duration);
    /// Takes the local z to 0.
    Tween MoveLocal(LifetimeRef life, Node go, Vec2 to, float duration, Ease ease);
    /// Takes the scale's z to 0.
    Tween Scale(LifetimeRef life, Node go, Vec2 scale, float duration);
    /// To the orientation `degree` further on, by the shorter way.
    Tween Rotate(LifetimeRef life, Node go, float degree, float duration);
    /// To 1 + `offset` times its size and back.
    Tween ScaleUpAndDown(LifetimeRef life, Node go, float offset, float duration);
    /// To `scale` and back.
    Tween BounceAnimation(LifetimeRef life, Node go, float duration, Vec3 scale);
    /// A flip-book.
    Tween SpriteTween(LifetimeRef life, Ref<SpriteRenderer> renderer, std::vector<Sprite> sprites, float duration);
    Tween TweenFloat(LifetimeRef life, Ref<Animator> animator, std::string_view parameter, float to, float duration);

    // The board.
    Tween ScaleDownCar(LifetimeRef life, Node go);
    Tween BounceBarrier(LifetimeRef life, Node go);
    /// Three tweens, of which the result is the one for y; only the lifetime stops them all.
    Tween FlyToScore(LifetimeRef life, Node go, float x, float y);
    /// A new car's flight to its arrow; without a duration it takes the table's.
    Tween MoveTrailX(LifetimeRef life, Node go, float x, std::optional<float> duration = {});
    Tween MoveTrailY(LifetimeRef life, Node go, float y, std::optional<float> duration = {});

    // The camera. The entries end at x 0.
    Tween ScrollCamera(LifetimeRef life, Node go, float toY, float duration);
    Tween CameraBoardEntry(LifetimeRef life, Node go, float duration);

    /// Squashes the current level's pin over and over. When `active` ends, it finishes the cycle that it is in.
    Tween MapPinActiveAnimation(LifetimeRef active, Node go);
    /// Travels the whole of `degree`, however many turns that is.
    Tween SpinWheel(LifetimeRef life, Node go, float degree);

private:
    AnimationCurveService& curves_;
};

}  // namespace Vantor
