/*
 * Counts holds and notifies the listeners when a Decrease brings the count to zero. The list of
 * handlers is fixed at that moment and goes to the dispatcher, or runs at once without one.
 * Destroy stops new registrations and later notifications, but not the counting.
 */
#include "gameplay/phases/locker.h"

#include <algorithm>

#include <fmt/format.h>

namespace Jastrel::Gameplay {

Locker::Locker(Logger loggerFunc, Dispatcher mainThreadDispatcher)
    : loggerFunc_(std::move(loggerFunc)), mainThreadDispatcher_(std::move(mainThreadDispatcher)) {}

void Locker::OnUnlocked(LifetimeRef lifetime, std::function<void()> handler) {
    if (!lifetime_.Alive()) {
        if (loggerFunc_) {
            loggerFunc_("Locker already discarded");
        }
        return;
    }
    // Works on a copy, so a handler may register another one while a release is looping over the
    // current list. Handlers whose lifetime has ended are dropped on the way.
    std::vector<Handler> handlers = handlers_ ? *handlers_ : std::vector<Handler>();
    std::erase_if(handlers, [](const Handler& known) { return !known.lifetime.Alive(); });
    handlers.push_back({lifetime, std::move(handler)});
    handlers_ = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void Locker::Increase(std::string_view source) {
    ++value_;
    if (loggerFunc_) {
        loggerFunc_(fmt::format("LOCKER-UP:{}:{}", value_, source));
    }
}

void Locker::Decrease(std::string_view source) {
    --value_;
    if (loggerFunc_) {
        loggerFunc_(fmt::format("LOCKER-DN-{}:{}", value_, source));
    }
    // Going from 2 to 1 is silent, and so is going from 0 to -1.
    if (value_ != 0) {
        return;
    }
    std::function<void()> release = ReleaseNotification();
    if (mainThreadDispatcher_) {
        // The dispatcher is called even when the function is empty, so it must test it: calling an
        // empty std::function throws.
        mainThreadDispatcher_(std::move(release));
    } else if (release) {
        release();
    }
}

void Locker::Destroy() {
    // A release already handed to the dispatcher shares the old list and still calls the handlers
    // whose own lifetime lasts.
    handlers_.reset();
    lifetime_.End();
}

std::function<void()> Locker::ReleaseNotification() const {
    const auto listens = [](const Handler& handler) { return handler.lifetime.Alive(); };
    if (!handlers_ || std::none_of(handlers_->begin(), handlers_->end(), listens)) {
        return {};
    }
    return [handlers = handlers_] {
        for (const Handler& handler : *handlers) {
            // Tested again on delivery, because a lifetime may have ended since, even through an
            // earlier handler in this loop.
            if (handler.lifetime.Alive()) {
                handler.call();
            }
        }
    };
}

}  // namespace Jastrel::Gameplay
