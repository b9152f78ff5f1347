#pragma once

#include <map>

#include "app/assets/contracts/i_animation_curve_service.h"
#include "engine/platform/storage.h"

namespace Vantor {

/// Reads content/config/AnimationReference.json. The durations that the rules wait for come from their own table.
class AnimationCurveService final : public IAnimationCurveService {
public:
    explicit AnimationCurveService(const IFiles& resources) : resources_(resources) {}

    const Curve& GetCurve(AnimationType type) override { return EntryOf(type).curve; }
    float GetTime(AnimationType type) override { return EntryOf(type).duration; }
    void Load() override;

    struct AnimationParameters {
        Curve curve;
        float duration = 0;
    };

private:
    const AnimationParameters& EntryOf(AnimationType type);

    const IFiles& resources_;
    std::map<AnimationType, AnimationParameters> content_;
};

}  // namespace Vantor
