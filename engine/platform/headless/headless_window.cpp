/*
 * Feeds scripted input to a window without a display: events posted earlier become one frame's
 * events, from which held keys and focus follow, and addresses to open are only noted down.
 */
#include "engine/platform/headless/headless_window.h"

#include "engine/platform/i_http.h"

namespace Engine {

void HeadlessWindow::TakePosted() {
    using Type = InputEvent::Type;
    // After the swap, posted_ holds the previous frame's events, which the clear drops.
    events_.swap(posted_);
    posted_.clear();
    std::erase_if(events_, [this](const InputEvent& event) { return event.type == Type::Text && !takesText_; });
    for (const InputEvent& event : events_) {
        if (event.type == Type::KeyDown) held_.insert(event.key);
        if (event.type == Type::KeyUp) held_.erase(event.key);
        if (event.type == Type::FocusGained) focused_ = true;
        if (event.type == Type::FocusLost) focused_ = false;
    }
}

void HeadlessWindow::OpenUrl(LifetimeRef lifetime, std::string_view url, std::function<void(bool opened)> done) {
    requestedUrls_.emplace_back(url);
    const bool opened = hasBrowser_ && IsWebAddress(url);
    if (opened) openedUrls_.emplace_back(url);
    lifetime.Guard(std::move(done))(opened);
}

}  // namespace Engine
