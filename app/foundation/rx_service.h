#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/common/contracts/primitives.h"
#include "engine/runtime/runtime.h"
#include "gameplay/board/i_delay_service.h"

namespace Vantor {

/// Timers and worker jobs. To cancel one, end or renew the lifetime it was started with.
///
/// Timers in seconds or milliseconds fire at the end of a frame and stand still while the game is paused; a period
/// drops what is left over. Timers in frames fire in the update phase, paused or not. None fires in the frame that
/// started it, except a delay of 0 frames.
class RxService final : public IDelayService {
public:
    /// Everything stops when `owner` ends.
    RxService(LifetimeRef owner, Runtime& runtime);

    // The rules' timers.
    void Delay(LifetimeRef lifetime, std::function<void()> onComplete, float seconds) override;
    Task<> DelayAsync(LifetimeRef lifetime, float milliseconds) override;

    void FramesDelay(LifetimeRef lifetime, std::function<void()> onComplete, int frames) override;
    Task<> WaitForFramesAsync(LifetimeRef lifetime, int frames) override;
    void EachFrame(LifetimeRef lifetime, std::function<void(float)> callback) override;

    /// Gets the number of earlier calls.
    using Tick = std::function<void(std::int64_t)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    void Update(LifetimeRef lifetime, Tick callback);
    void NextFrame(LifetimeRef lifetime, std::function<void()> callback);
    void DelayMilliseconds(LifetimeRef lifetime, std::function<void()> callback, double duration);
    void Interval(LifetimeRef lifetime, Tick callback, float seconds);
    void IntervalMilliseconds(LifetimeRef lifetime, Tick callback, double period);

    /// Runs `work` on a worker thread, so it must own all that it touches; the task ends on the main thread, with
    /// whatever `work` threw. Ending the lifetime cancels the task but not the work.
    Task<> ThreadAsync(LifetimeRef lifetime, std::function<void()> work);

    /// The same, for work that has a result.
    template <class Work>
    Task<std::invoke_result_t<Work>> ComputeAsync(LifetimeRef lifetime, Work work) {
        const auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
        co_await ThreadAsync(lifetime, [result, work = std::move(work)] { result->emplace(work()); });
        co_return std::move(**result);
    }

    /// The form with callbacks. A failure goes to `onError`, or to the log when there is none.
    void Thread(LifetimeRef lifetime, std::function<void()> work, std::function<void()> callback, ErrorHandler onError);

private:
    enum class Repeat { No, Yes };

    struct Timer {
        LifetimeRef lifetime;
        Tick callback;
        double due = 0;  // in milliseconds or frames
        Repeat repeat = Repeat::No;
        std::int64_t firstFrame = 0;
        double elapsed = 0;
        std::int64_t ticks = 0;
    };

    /// A deque, because callbacks add timers while one is being called.
    using Timers = std::deque<Timer>;

    std::int64_t NextFrameNumber() const { return scene_.Time().FrameCount() + 1; }
    void Run(Timers& timers, double step);
    void AskForFrames();

    Scene& scene_;
    IJobs& jobs_;
    Timers frameTimers_;
    Timers clockTimers_;
    Lifetime lifetime_;
};

}  // namespace Vantor
