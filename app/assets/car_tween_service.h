#pragma once

#include "app/assets/animation_curve_service.h"
#include "app/assets/contracts/i_car_tween_service.h"

namespace Vantor {

class CarTweenService final : public ICarTweenService {
public:
    explicit CarTweenService(AnimationCurveService& curves) : curves_(curves) {}

    Tween Move(LifetimeRef life, Node go, Vec2 to, AnimationType type) override;
    Tween MoveX(LifetimeRef life, Node go, float to, AnimationType type) override;
    Tween MoveY(LifetimeRef life, Node go, float to, AnimationType type) override;
    Tween Move(LifetimeRef life, Node go, Vec2 to, float duration) override;
    Tween MoveX(LifetimeRef life, Node go, float to, float duration) override;
    Tween MoveLocal(LifetimeRef life, Node go, Vec2 to, float duration, Ease ease) override;
    Tween Scale(LifetimeRef life, Node go, Vec2 scale, float duration) override;
    Tween Rotate(LifetimeRef life, Node go, float degree, float duration) override;
    Tween ScaleUpAndDown(LifetimeRef life, Node go, float offset, float duration) override;
    Tween BounceAnimation(LifetimeRef life, Node go, float duration, Vec3 scale) override;
    Tween SpriteTween(LifetimeRef life, Ref<SpriteRenderer> renderer, std::vector<Sprite> sprites,
                      float duration) override;
    Tween TweenFloat(LifetimeRef life, Ref<Animator> animator, std::string_view parameter, float to,
                     float duration) override;
    Tween ScaleDownCar(LifetimeRef life, Node go) override;
    Tween BounceBarrier(LifetimeRef life, Node go) override;
    Tween FlyToScore(LifetimeRef life, Node go, float x, float y) override;
    Tween MoveTrailX(LifetimeRef life, Node go, float x, std::optional<float> duration) override;
    Tween MoveTrailY(LifetimeRef life, Node go, float y, std::optional<float> duration) override;
    Tween ScrollCamera(LifetimeRef life, Node go, float toY, float duration) override;
    Tween CameraBoardEntry(LifetimeRef life, Node go, float duration) override;
    Tween MapPinActiveAnimation(LifetimeRef active, Node go) override;
    Tween SpinWheel(LifetimeRef life, Node go, float degree) override;

private:
    AnimationCurveService& curves_;
};

}  // namespace Vantor
