/*
 * Declares the service that supplies a builder for each effect of cars and board. Nothing shows
 * until the caller plays the builder, and delayed ones start only while the inherited Update is
 * being called.
 */
#pragma once

#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/effects/animation_service.h"

namespace Engine {
class IRandom;
}  // namespace Engine

namespace Vantor {

class ILiveOpsService;

class CarAnimationService final : public AnimationService<ICarAnimationService> {
public:
    /// The running progress event may dress the hats; the level editor has no live ops.
    CarAnimationService(LifetimeRef lifetime, AnimationRegistry::Peers peers, IRandom& random,
                        Late<ILiveOpsService> liveOps)
        : AnimationService(lifetime, peers), random_(random), liveOps_(liveOps) {}

    // Played with PlayAnimationAsync, a status stays until FinishAsync plays its end clip;
    // PlayAnimation would dispose of it after the start clip.
    AnimationBuilderPtr GetSleepAnimation() override;
    // Counts from 0.
    AnimationBuilderPtr GetBlockadeAnimation(int value) override;
    AnimationBuilderPtr GetTarAnimation() override;
    AnimationBuilderPtr GetTarpaulinAnimation(Sprite sprite) override;
    AnimationBuilderPtr GetHatStartAnimation() override;
    AnimationBuilderPtr GetPoliceLight() override;
    AnimationBuilderPtr GetHatGatheredAnimation() override;
    AnimationBuilderPtr GetRollerAnimation() override;
    AnimationBuilderPtr GetDriveSmokeAnimation() override;
    AnimationBuilderPtr GetRushSparkleAnimation() override;
    AnimationBuilderPtr GetSnowStartAnimation() override;
    AnimationBuilderPtr GetSnowEndAnimation() override;
    AnimationBuilderPtr GetGrassStartAnimation() override;
    AnimationBuilderPtr GetJokerSplashAnimation() override;
    AnimationBuilderPtr GetClownAnimation(Vec2 position, Vec2 scale) override;
    AnimationBuilderPtr GetCarBoom(Vec2 position, Vec2 scale) override;
    AnimationBuilderPtr GetHelicopterAnimation() override;
    // For both planes, SetParameterBool(true) before playing selects the landing from the front.
    AnimationBuilderPtr GetBigPlaneAnimation() override;
    AnimationBuilderPtr GetSmallPlaneAnimation() override;

private:
    Effect Hat(std::string clip, float offset, AnimatorKey trigger) const;

    // Gives each sleep cloud its own cycle offset.
    IRandom& random_;
    // May find nothing, in which case hats use the standard prefab.
    Late<ILiveOpsService> liveOps_;
};

}  // namespace Vantor
