#pragma once

#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/effects/animation_service.h"

namespace Vantor {

class CarAnimationService final : public AnimationService<ICarAnimationService> {
public:
    using AnimationService::AnimationService;

    AnimationBuilderPtr GetSleepAnimation() override;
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
    AnimationBuilderPtr GetBigPlaneAnimation() override;
    AnimationBuilderPtr GetSmallPlaneAnimation() override;

private:
    Effect Hat(std::string clip, float offset, AnimatorKey trigger) const;
};

}  // namespace Vantor
