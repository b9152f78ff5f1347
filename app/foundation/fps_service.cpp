/*
 * Sets the frame rate and drag threshold when built, and on request shrinks a full-screen window
 * once per process.
 */
#include "app/foundation/fps_service.h"

#include "engine/runtime/runtime.h"

namespace Vantor {

namespace {

constexpr int kFrameRate = 60;
constexpr float kDragThresholdFactor = 10;

// Its presence in the process says that the resolution has been lowered; a restart must not lower it again.
struct Lowererd {};

}  // namespace

FpsService::FpsService(AppProcess& process) : process_(process) {
    process.Platform().Window().SetTargetFrameRate(kFrameRate);
    const float dpi = process.Platform().Device().Facts().dpi;
    // A tenth of the dpi, in whole pixels: 326 dpi gives 32.
    process.GetRuntime().GetInput().SetDragThreshold(std::trunc(dpi / kDragThresholdFactor));
}

// A percentage of the window size; a bound belongs to the denser band, so 400 dpi gives 60.
int FpsService::GetResolutionFactor(float dpi) const {
    return dpi < 300 ? 80 : dpi < 400 ? 75 : dpi < 500 ? 60 : 50;
}

void FpsService::AdjustResolution() {
    IWindow& window = process_.Platform().Window();
    const DeviceFacts& device = process_.Platform().Device().Facts();
    if (device.platform == RuntimePlatform::Browser || !window.IsFullScreen()) return;
    // Without this check a second call would scale the already lowered size: 60% of 60% leaves
    // 36%.
    if (process_.Find<Lowererd>() != nullptr) return;
    process_.Create<Lowererd>();

    // At 420 dpi, 1080 by 2400 becomes 648 by 1440.
    const PixelSize lowered = window.Size() * GetResolutionFactor(device.dpi) / 100;
    width_ = lowered.x;
    height_ = lowered.y;
    window.Resize(lowered);
}

}  // namespace Vantor
