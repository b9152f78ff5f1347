#pragma once

#include <set>
#include <vector>

#include "engine/platform/i_window.h"

namespace Engine {

/// A window that nobody sees, with input from a script.
class HeadlessWindow final : public IWindow {
public:
    explicit HeadlessWindow(PixelSize size) : size_(size) {}

    /// The event arrives in the next frame.
    void Post(InputEvent event) { posted_.push_back(std::move(event)); }
    void TakePosted();
    /// Pixels kept clear at the top and bottom, as under a phone's notch.
    void SetSafeInsets(float top, float bottom) { insets_ = {top, bottom}; }
    /// A visible window makes the engine build each frame's drawing, though nothing is painted.
    void SetVisible(bool visible) { visible_ = visible; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    /// Every address asked for, whether it opened or not.
    const std::vector<std::string>& RequestedUrls() const { return requestedUrls_; }
    /// Without one, no address opens.
    void SetBrowser(bool present) { hasBrowser_ = present; }
    bool TakesText() const { return takesText_; }

    std::span<const InputEvent> Events() const override { return events_; }
    bool IsHeld(Key key) const override { return held_.contains(key); }
    bool HasFocus() const override { return focused_; }
    void SetTextEntry(bool on) override { takesText_ = on; }
    PixelSize Size() const override { return size_; }
    Rect SafeArea() const override { return {{0, insets_.y}, Vec2(size_) - Vec2(0, insets_.x)}; }
    void Resize(PixelSize size) override { size_ = size; }
    bool IsFullScreen() const override { return fullScreen_; }
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    bool IsVisible() const override { return visible_; }
    bool WasExposed() const override { return false; }
    int TargetFrameRate() const override { return frameRate_; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
    void Close() override { closed_ = true; }
    bool IsClosed() const override { return closed_; }
    void SetIcon(const Bitmap&) override {}
    std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(std::string_view text) override { clipboard_ = text; }
    void OpenUrl(LifetimeRef lifetime, std::string_view url, std::function<void(bool opened)> done) override;

private:
    PixelSize size_;
    Vec2 insets_{0};
    std::vector<InputEvent> posted_;
    std::vector<InputEvent> events_;
    std::set<Key> held_;
    std::string clipboard_;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> requestedUrls_;
    int frameRate_ = 60;
    bool focused_ = true;
    bool takesText_ = false;
    bool fullScreen_ = false;
    bool visible_ = false;
    bool closed_ = false;
    bool hasBrowser_ = true;
};

}  // namespace Engine
