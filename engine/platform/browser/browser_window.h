#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/platform/i_window.h"
#include "engine/platform/native/gl_painter.h"

namespace Engine {

/// The page's canvas: its mouse and keyboard events, and a WebGL context that the painter draws into.
class CanvasWindow final : public IWindow, public IGlSurface {
public:
    explicit CanvasWindow(std::string canvas);
    ~CanvasWindow() override;
    CanvasWindow(const CanvasWindow&) = delete;
    CanvasWindow& operator=(const CanvasWindow&) = delete;

    /// Takes what arrived since the last frame, and follows the canvas's size on the page.
    void PollEvents();

    std::span<const InputEvent> Events() const override { return events_; }
    bool IsHeld(Key key) const override { return held_.contains(key); }
    bool HasFocus() const override { return true; }
    void SetTextEntry(bool on) override { takesText_ = on; }
    PixelSize Size() const override { return size_; }
    Rect SafeArea() const override { return {{0, 0}, Vec2(size_)}; }
    void Resize(PixelSize) override {}
    bool IsFullScreen() const override { return false; }
    void SetFullScreen(bool) override {}
    bool IsVisible() const override { return true; }
    bool WasExposed() const override { return exposed_; }
    int TargetFrameRate() const override { return 0; }
    void SetTargetFrameRate(int) override {}
    void Close() override { closed_ = true; }
    bool IsClosed() const override { return closed_; }
    void SetIcon(const Bitmap&) override {}
    std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(std::string_view text) override;
    void OpenUrl(LifetimeRef lifetime, std::string_view url, std::function<void(bool opened)> done) override;

    void MakeCurrent() override;
    bool HasWindow() const override { return true; }
    PixelSize ViewportOrigin() const override { return {0, 0}; }
    void SwapBuffers() override {}
    /// The canvas is made to keep its drawing buffer.
    bool KeepsPicture() const override { return true; }

    // For the page's event handlers.
    void Add(InputEvent event);
    Vec2 ToViewport(double cssX, double cssY) const;
    void Hold(Key key, bool held);
    bool TakesText() const { return takesText_; }

private:
    std::string canvas_;
    int context_ = 0;
    PixelSize size_{1};
    std::vector<InputEvent> arriving_;
    std::vector<InputEvent> events_;
    std::set<Key> held_;
    std::string clipboard_;
    bool takesText_ = false;
    bool exposed_ = true;
    bool closed_ = false;
};

/// The key that a DOM `code` names.
Key KeyOfCode(std::string_view code);

}  // namespace Engine
