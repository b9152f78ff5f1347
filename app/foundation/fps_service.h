#pragma once

#include "app/contracts/foundation/i_fps_service.h"
#include "app/contracts/i_application_services.h"

namespace Vantor {

class FpsService final : public IFpsService {
public:
    /// Sets the frame rate and the UI's drag threshold.
    explicit FpsService(IApplicationServices& services);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int GetResolutionFactor(float dpi) const override;
    void AdjustResolution() override;

private:
    IApplicationServices& services_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Vantor
