#pragma once

#include "app/common/contracts/i_application_services.h"

namespace Vantor {

class FpsService final {
public:
    /// Sets the frame rate and the UI's drag threshold.
    explicit FpsService(IApplicationServices& services);

    /// The resolution that `AdjustResolution` chose; 0 when it chose none.
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// In percent: the denser the screen, the less of its resolution is worth drawing.
    int GetResolutionFactor(float dpi) const;
    /// Lowers a full screen's resolution, once per process. A window keeps its size.
    void AdjustResolution();

private:
    IApplicationServices& services_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Vantor
