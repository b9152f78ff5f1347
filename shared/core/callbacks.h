#pragma once

#include <functional>
#include <utility>

#include "shared/core/event.h"
#include "shared/core/lifetime.h"
#include "shared/core/task.h"

namespace Jastrel::Shared {

/// Hands `start` a callback, and completes when that is called. Dropping the callback cancels the task.
///
///     co_await UntilCalled(Life(), [&](auto onClose) { popups.ShowReview(onClose); });
template <class Start>
Task<> UntilCalled(const LifetimeRef& lifetime, Start start) {
    const Completion<> done(lifetime);
    start(std::function<void()>([done] { done.Complete(); }));
    return done.GetTask();
}

/// Ends when the event is next raised.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the event outlives `lifetime`.
inline Task<> NextTime(LifetimeRef lifetime, Event<>& event) {
    const Lifetime listening(lifetime);
    const Completion<> raised(lifetime);
    event.Subscribe(listening, [raised] { raised.Complete(); });
    co_await raised.GetTask();
}

/// Cleans up at the end of its scope, which for a coroutine may be its cancellation. It does nothing once `owner`, the
/// lifetime of whatever the clean-up touches, has ended.
class Finally {
public:
    Finally(const LifetimeRef& owner, std::function<void()> cleanUp) : cleanUp_(owner.Guard(std::move(cleanUp))) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { cleanUp_(); }

private:
    std::function<void()> cleanUp_;
};

}  // namespace Jastrel::Shared
