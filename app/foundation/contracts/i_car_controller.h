#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Vantor {

class ICarViews;
class IReferences;

/// The root controller, as services and views see it.
class ICarController {
public:
    virtual ~ICarController() = default;

    virtual ICarViews& Views() = 0;
    virtual IReferences& References() = 0;

    virtual bool IsSplashScreenActive() const = 0;
    virtual void HideSplashPopup() = 0;
    virtual void StopSplashAnimation() = 0;
};

}  // namespace Vantor
