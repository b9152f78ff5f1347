/*
 * Starts the game's named movements as tweens on a node and hands them back running. Timing comes
 * from one of three places: the curve table by animation type, the caller's duration with a fixed
 * ease, or constants here. The first request by type may load the table, and so may throw. Most
 * tweens are bound to the lifetime passed in, but the map pin's cycle is bound to its node and
 * only its repetition to the caller.
 */
#include "app/assets/car_tween_service.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace Vantor {

namespace {

constexpr float kScaleDownCarDuration = 0.2F;
constexpr float kBounceBarrierTargetScaleMultiplier = 1.35F;
constexpr float kBounceBarrierDuration = 0.12F;
constexpr float kTargetFlyScaleMultiplier = 3;

// Rest is the scale at the moment of the call. Started while another tween has the node enlarged,
// it would return to that enlarged size. From a scale of 2, a factor of 1.35 goes to 2.7 and back
// to 2.
Tween SwellAndReturn(LifetimeRef life, Node go, float factor, float secondsEachWay, Ease ease) {
    const Vec3 rest = go.LocalScale();
    return Tween(life, go).Scale(rest * factor, secondsEachWay, ease).Scale(rest, secondsEachWay, ease);
}

}  // namespace

Tween CarTweenService::Move(LifetimeRef life, Node go, Vec2 to, AnimationType type) {
    return Tween(life, go).Move(to, curves_.GetTime(type), curves_.GetCurve(type));
}

Tween CarTweenService::MoveX(LifetimeRef life, Node go, float to, AnimationType type) {
    return Tween(life, go).MoveX(to, curves_.GetTime(type), curves_.GetCurve(type));
}

Tween CarTweenService::MoveY(LifetimeRef life, Node go, float to, AnimationType type) {
    return Tween(life, go).MoveY(to, curves_.GetTime(type), curves_.GetCurve(type));
}

Tween CarTweenService::Move(LifetimeRef life, Node go, Vec2 to, float duration) {
    return Tween(life, go).Move(to, duration, Ease::Linear);
}

Tween CarTweenService::MoveX(LifetimeRef life, Node go, float to, float duration) {
    return Tween(life, go).MoveX(to, duration, Ease::InOutQuart);
}

Tween CarTweenService::MoveLocal(LifetimeRef life, Node go, Vec2 to, float duration, Ease ease) {
    return Tween(life, go).MoveLocal(Vec3(to, 0), duration, ease);
}

Tween CarTweenService::Scale(LifetimeRef life, Node go, Vec2 scale, float duration) {
    return Tween(life, go).Scale(Vec3(scale, 0), duration, Ease::Linear);
}

Tween CarTweenService::Rotate(LifetimeRef life, Node go, float degree, float duration) {
    // The remainder lies between -180 and 180, which picks the shorter way: 270 becomes -90, 350
    // becomes -10, and a full 360 does not turn at all. `SpinWheel` leaves this step out.
    return Tween(life, go).Rotate(std::remainder(degree, 360.0F), duration, Ease::Linear).Relative();
}

Tween CarTweenService::ScaleUpAndDown(LifetimeRef life, Node go, float offset, float duration) {
    // An offset of 0.2 over 0.4 seconds swells to 1.2 times the size in 0.2 seconds and takes as
    // long to return.
    return SwellAndReturn(life, go, 1 + offset, duration / 2, Ease::InBack);
}

Tween CarTweenService::BounceAnimation(LifetimeRef life, Node go, float duration, Vec3 scale) {
    // The second loop plays the first backwards, so each takes half the duration. `scale` is the
    // size to reach, not a factor on the present one as in `SwellAndReturn`.
    return Tween(life, go).Scale(scale, duration / 2).Loops(2, Loop::Yoyo);
}

Tween CarTweenService::SpriteTween(LifetimeRef life, Ref<SpriteRenderer> renderer, std::vector<Sprite> sprites,
                                   float duration) {
    // Taken before the list is moved into the lambda below, which leaves `sprites` unusable here.
    const auto count = static_cast<float>(sprites.size());
    const auto show = [renderer, sprites = std::move(sprites)](float frame) {
        // With 4 sprites the value runs evenly from 0 to 4, so each shows for a quarter of the
        // time. The end value 4 would be past the list and is held at index 3. The list must not
        // be empty, or `at` throws.
        renderer->SetSprite(sprites.at(std::min(static_cast<std::size_t>(frame), sprites.size() - 1)));
    };
    return Tween(life, renderer->GetNode()).Value(0, count, duration, show, Ease::Linear);
}

Tween CarTweenService::TweenFloat(LifetimeRef life, Ref<Animator> animator, std::string_view parameter, float to,
                                  float duration) {
    // The key is worked out once here rather than from the name at each step.
    const auto set = [animator, key = AnimatorKey(parameter)](float value) { animator->SetFloat(key, value); };
    return Tween(life, animator->GetNode()).Value(animator->GetFloat(parameter), to, duration, set);
}

Tween CarTweenService::ScaleDownCar(LifetimeRef life, Node go) {
    // The node is left at scale 0 and still exists; removing it is up to the caller.
    return Tween(life, go).Scale(0.0F, kScaleDownCarDuration, Ease::InBack);
}

Tween CarTweenService::BounceBarrier(LifetimeRef life, Node go) {
    // The constant is for one direction, so the whole bounce lasts 0.24 seconds.
    return SwellAndReturn(life, go, kBounceBarrierTargetScaleMultiplier, kBounceBarrierDuration, Ease::Linear);
}

// The one for y comes last, so that the other two have arrived when its caller takes the object away.
Tween CarTweenService::FlyToScore(LifetimeRef life, Node go, float x, float y) {
    constexpr AnimationType kScale = AnimationType::TargetFlyScale;
    MoveX(life, go, x, AnimationType::TargetFlyX);
    Tween(life, go).Scale(kTargetFlyScaleMultiplier, curves_.GetTime(kScale), curves_.GetCurve(kScale));
    return MoveY(life, go, y, AnimationType::TargetFlyY);
}

Tween CarTweenService::MoveTrailX(LifetimeRef life, Node go, float x, std::optional<float> duration) {
    constexpr AnimationType kType = AnimationType::CarFlyX;
    // A given duration replaces only the table's time; the shape of the movement still comes from
    // the table.
    return Tween(life, go).MoveX(x, duration.value_or(curves_.GetTime(kType)), curves_.GetCurve(kType));
}

Tween CarTweenService::MoveTrailY(LifetimeRef life, Node go, float y, std::optional<float> duration) {
    constexpr AnimationType kType = AnimationType::CarFlyY;
    return Tween(life, go).MoveY(y, duration.value_or(curves_.GetTime(kType)), curves_.GetCurve(kType));
}

Tween CarTweenService::ScrollCamera(LifetimeRef life, Node go, float toY, float duration) {
    return Tween(life, go).MoveY(toY, duration, Ease::Linear);
}

Tween CarTweenService::CameraBoardEntry(LifetimeRef life, Node go, float duration) {
    // The ease runs a little past x 0 before it settles there.
    return Tween(life, go).MoveX(0, duration, Ease::OutBack);
}

Tween CarTweenService::MapPinActiveAnimation(LifetimeRef active, Node go) {
    // Bound to the node's life and not to `active`, since otherwise the end of `active` would stop
    // the pin in the middle of a squash. One cycle takes 1.32 seconds, of which the last 0.72 are
    // a rest.
    const Tween cycle = Tween(go.Life(), go)
                            .Scale({1.1F, 0.8F, 1}, 0.24F)
                            .Scale({0.8F, 1, 1}, 0.12F)
                            .Scale({0.8F, 1.1F, 1}, 0.12F)
                            .Scale({1, 0.8F, 1}, 0.12F)
                            .Wait(0.72F);
    // The guard ties the restart to `active`: once that has ended, the cycle under way completes
    // and no other follows.
    return cycle.OnComplete(active.Guard([cycle] { cycle.Restart(); }));
}

Tween CarTweenService::SpinWheel(LifetimeRef life, Node go, float degree) {
    constexpr AnimationType kType = AnimationType::SpinWheel;
    // The angle is passed on whole, so 1080 makes three full turns, where `Rotate` would make
    // none.
    return Tween(life, go).Rotate(degree, curves_.GetTime(kType), curves_.GetCurve(kType)).Relative();
}

}  // namespace Vantor
