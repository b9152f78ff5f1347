#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/common/contracts/primitives.h"
#include "gameplay/board/i_delay_service.h"

namespace Vantor {

/// Timers and worker jobs. To cancel one, end or renew the lifetime it was started with.
///
/// Timers in seconds or milliseconds fire at the end of a frame and stand still while the game is paused; a period
/// drops what is left over. Timers in frames fire in the update phase, paused or not. None fires in the frame that
/// started it, except a delay of 0 frames.
class IRxService : public IDelayService {
public:
    /// Gets the number of earlier calls.
    using Tick = std::function<void(std::int64_t)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    virtual void Update(LifetimeRef lifetime, Tick callback) = 0;
    virtual void NextFrame(LifetimeRef lifetime, std::function<void()> callback) = 0;
    virtual void DelayMilliseconds(LifetimeRef lifetime, std::function<void()> callback, double duration) = 0;
    virtual void Interval(LifetimeRef lifetime, Tick callback, float seconds) = 0;
    virtual void IntervalMilliseconds(LifetimeRef lifetime, Tick callback, double period) = 0;

    /// Runs `work` on a worker thread, so it must own all that it touches; the task ends on the main thread, with
    /// whatever `work` threw. Ending the lifetime cancels the task but not the work.
    virtual Task<> ThreadAsync(LifetimeRef lifetime, std::function<void()> work) = 0;

    /// The same, for work that has a result.
    template <class Work>
    Task<std::invoke_result_t<Work>> ComputeAsync(LifetimeRef lifetime, Work work) {
        const auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
        co_await ThreadAsync(lifetime, [result, work = std::move(work)] { result->emplace(work()); });
        co_return std::move(**result);
    }

    /// The form with callbacks. A failure goes to `onError`, or to the log when there is none.
    virtual void Thread(LifetimeRef lifetime, std::function<void()> work, std::function<void()> callback,
                        ErrorHandler onError) = 0;
};

}  // namespace Vantor
