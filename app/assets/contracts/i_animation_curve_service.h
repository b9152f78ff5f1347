#pragma once

#include "app/assets/contracts/animation_type.h"
#include "app/common/contracts/primitives.h"
#include "engine/animation/curve.h"

namespace Vantor {

class IAnimationCurveService {
public:
    virtual ~IAnimationCurveService() = default;

    virtual const Curve& GetCurve(AnimationType type) = 0;
    /// Seconds. What the rules wait for takes exactly as long as they allow it.
    virtual float GetTime(AnimationType type) = 0;
    /// Reads the table now rather than at the first request.
    virtual void Load() = 0;
};

}  // namespace Vantor
