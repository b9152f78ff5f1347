#pragma once

#include "app/assets/contracts/i_animation_builder.h"
#include "app/assets/contracts/i_animation_service.h"

namespace Vantor {

/// The effects on the board.
class ICarAnimationService : public IAnimationService {
public:
    /// Statuses: `SetGameObject`, `PlayAnimationAsync`, and later `FinishAsync` and `Dispose`.
    virtual AnimationBuilderPtr GetSleepAnimation() = 0;
    /// `value` is 0 for a blockade of one stage.
    virtual AnimationBuilderPtr GetBlockadeAnimation(int value) = 0;
    virtual AnimationBuilderPtr GetTarAnimation() = 0;
    virtual AnimationBuilderPtr GetTarpaulinAnimation(Sprite sprite) = 0;
    virtual AnimationBuilderPtr GetHatStartAnimation() = 0;
    /// Disposes itself at its end, even when awaited.
    virtual AnimationBuilderPtr GetPoliceLight() = 0;

    virtual AnimationBuilderPtr GetHatGatheredAnimation() = 0;
    virtual AnimationBuilderPtr GetRollerAnimation() = 0;
    virtual AnimationBuilderPtr GetDriveSmokeAnimation() = 0;
    virtual AnimationBuilderPtr GetRushSparkleAnimation() = 0;
    virtual AnimationBuilderPtr GetSnowStartAnimation() = 0;
    virtual AnimationBuilderPtr GetSnowEndAnimation() = 0;
    virtual AnimationBuilderPtr GetGrassStartAnimation() = 0;
    virtual AnimationBuilderPtr GetJokerSplashAnimation() = 0;
    virtual AnimationBuilderPtr GetClownAnimation(Vec2 position, Vec2 scale) = 0;
    virtual AnimationBuilderPtr GetCarBoom(Vec2 position, Vec2 scale) = 0;
    virtual AnimationBuilderPtr GetHelicopterAnimation() = 0;
    virtual AnimationBuilderPtr GetBigPlaneAnimation() = 0;
    virtual AnimationBuilderPtr GetSmallPlaneAnimation() = 0;
};

}  // namespace Vantor
