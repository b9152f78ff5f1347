/*
 * Presents one desktop window both as the game's source of input and as the surface that GL draws
 * into. Most queries only return stored fields, so they change when a member writes those fields
 * and not at the moment the desktop does. Two sizes matter: `drawable_` is the area that GL has,
 * and `viewport_` is the part the game sees, centred inside it. Openings wait in `openings_` until
 * `DeliverOpenings` is called.
 */
#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/i_window.h"
#include "engine/platform/native/gl_painter.h"

// Declared here instead of included, which keeps SDL's headers out of every file that includes
// this one. `SDL_Event` is a union, and the keyword has to match.
struct SDL_Window;
union SDL_Event;

namespace Engine {

class SdlWindow final : public IWindow, public IGlSurface {
public:
    SdlWindow(const std::string& title, std::optional<PixelSize> size);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override;

    void PollEvents();

    // A view into `events_`, not a copy: don't keep it past the next change to that vector.
    std::span<const InputEvent> Events() const override { return events_; }
    // The bitset's `[]` checks no range, so `Key::Count` itself must not be passed.
    bool IsHeld(Key key) const override { return held_[static_cast<size_t>(key)]; }
    bool HasFocus() const override { return focused_; }
    void SetTextEntry(bool on) override;
    PixelSize Size() const override { return viewport_; }
    Rect SafeArea() const override { return {Vec2(0), Vec2(viewport_)}; }
    void Resize(PixelSize size) override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool on) override;
    bool IsVisible() const override;
    bool WasExposed() const override { return exposed_; }
    int TargetFrameRate() const override { return frameRate_; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
    // Only raises a flag; the window and its context live on until the destructor.
    void Close() override { closed_ = true; }
    bool IsClosed() const override { return closed_; }
    void SetIcon(const Bitmap& icon) override;
    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;
    void OpenUrl(LifetimeRef lifetime, std::string_view url, std::function<void(bool opened)> done) override;
    /// Tells the callers of `OpenUrl` whose opener has ended. On the main thread, where callbacks may run.
    void DeliverOpenings();

    /// The only context is current from the start.
    void MakeCurrent() override {}
    bool HasWindow() const override { return true; }
    // Half of the spare space goes on either side: a drawable of 1000 by 800 with a viewport of
    // 450 by 800 gives (275, 0). An odd pixel is cut off by the integer division.
    PixelSize ViewportOrigin() const override { return (drawable_ - viewport_) / 2; }
    void SwapBuffers() override;
    void SwapDamage(std::span<const PixelBox> damage) override;
    bool KeepsPicture() const override { return keepsPicture_; }
    void* Function(const char* name) override;

private:
    struct Video {
        Video();
        ~Video();
    };

    /// An opener that is still running, and who waits to hear how it ended.
    struct Opening {
        int child = 0;
        std::function<void(bool opened)> done;
    };

    void Open(const std::string& title, PixelSize points);
    bool CopySubBuffers();
    void KeepPictureAcrossSwaps();
    void ShowBackground();
    void Measure();
    Vec2 ToViewport(int x, int y) const;
    void Translate(const SDL_Event& event);
    void SetFocus(bool focused);

    // Members are destroyed from last to first: the context, then its window, then `video_`. Keep
    // these three in this order.
    Video video_;
    // With a function pointer as its deleter this has no default constructor, so the constructor
    // must name the deleter here and for `context_`.
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    float askedAspect_ = 0;
    PixelSize points_{1};
    PixelSize drawable_{1};
    PixelSize viewport_{1};
    std::vector<InputEvent> events_;
    std::vector<Opening> openings_;
    std::bitset<static_cast<size_t>(Key::Count)> held_;
    Vec2 pointer_{0};
    int frameRate_ = 60;
    bool focused_ = true;
    bool exposed_ = true;
    bool closed_ = false;
    bool keepsPicture_ = false;
    // eglSwapBuffersWithDamageKHR or its EXT twin, where EGL has either.
    unsigned (*swapWithDamage_)(void* display, void* surface, const int* rectangles, int count) = nullptr;
    std::vector<int> rectangles_;
    // glXCopySubBufferMESA, where GLX has it, with the display and the window that it copies into.
    void (*copySubBuffer_)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    // Plain types stand in for the X11 ones, so the header needs no GLX include.
    void* glxDisplay_ = nullptr;
    unsigned long glxDrawable_ = 0;
};

}  // namespace Engine
