#pragma once

#include <map>

#include "app/assets/contracts/animation_type.h"
#include "app/common/contracts/primitives.h"
#include "engine/animation/curve.h"
#include "engine/platform/storage.h"

namespace Vantor {

/// Reads content/config/AnimationReference.json. The durations that the rules wait for come from their own table.
class AnimationCurveService final {
public:
    explicit AnimationCurveService(const IFiles& resources) : resources_(resources) {}

    const Curve& GetCurve(AnimationType type) { return EntryOf(type).curve; }
    /// Seconds. What the rules wait for takes exactly as long as they allow it.
    float GetTime(AnimationType type) { return EntryOf(type).duration; }
    /// Reads the table now rather than at the first request.
    void Load();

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
