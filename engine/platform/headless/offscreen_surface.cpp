/*
 * Makes an OpenGL ES 2 context current with no surface behind it, creating it on the first call
 * and releasing it on destruction. The display is started on first use and shared by every
 * context.
 */
#include "engine/platform/headless/offscreen_surface.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace Engine {
namespace {

// Shared by all contexts and kept for the whole run: starting the driver is the slow part.
EGLDisplay Driver() {
    static EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // Runs on each call; for a display that is already started, EGL just reports success.
    if (!eglInitialize(display, nullptr, nullptr)) throw std::runtime_error("Cannot start EGL for a screenshot");
    return display;
}

}  // namespace

OffscreenSurface::~OffscreenSurface() {
    if (!context_) return;
    // EGL puts off destroying a context while it is current, so it is released first.
    eglMakeCurrent(Driver(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(Driver(), context_);
}

void OffscreenSurface::MakeCurrent() {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    if (!context_) context_ = eglCreateContext(Driver(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    if (!context_ || !eglMakeCurrent(Driver(), EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        throw std::runtime_error("Cannot make an OpenGL ES 2 context for a screenshot");
    }
}

void* OffscreenSurface::Function(const char* name) {
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

}  // namespace Engine
