#pragma once

#include "app/common/contracts/app_process.h"

namespace Vantor {

class FpsService final {
public:
    /// Sets the frame rate and the UI's drag threshold. The process holds the window, the device and the input.
    explicit FpsService(AppProcess& process);

    /// The resolution that `AdjustResolution` chose; 0 when it chose none.
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// In percent: the denser the screen, the less of its resolution is worth drawing.
    int GetResolutionFactor(float dpi) const;
    /// Lowers a full screen's resolution, once per process. A window keeps its size.
    void AdjustResolution();

private:
    AppProcess& process_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Vantor
