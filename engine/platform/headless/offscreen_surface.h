#pragma once

#include "engine/platform/native/gl_painter.h"

namespace Engine {

/// An EGL context without a window, made on first use. It needs no display.
class OffscreenSurface final : public IGlSurface {
public:
    OffscreenSurface() = default;
    ~OffscreenSurface() override;
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    void MakeCurrent() override;
    bool HasWindow() const override { return false; }
    PixelSize ViewportOrigin() const override { return PixelSize(0); }
    void SwapBuffers() override {}
    void* Function(const char* name) override;

private:
    void* context_ = nullptr;
};

}  // namespace Engine
