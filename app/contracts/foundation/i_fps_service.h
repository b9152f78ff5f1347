#pragma once

#include "app/contracts/primitives.h"

namespace Vantor {

class IFpsService {
public:
    virtual ~IFpsService() = default;

    /// The resolution that `AdjustResolution` chose; 0 when it chose none.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// In percent: the denser the screen, the less of its resolution is worth drawing.
    virtual int GetResolutionFactor(float dpi) const = 0;

    /// Lowers a full screen's resolution, once per process. A window keeps its size.
    virtual void AdjustResolution() = 0;
};

}  // namespace Vantor
