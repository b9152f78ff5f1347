#pragma once

#include <deque>

#include "app/foundation/contracts/i_rx_service.h"
#include "engine/runtime/runtime.h"

namespace Vantor {

class RxService final : public IRxService {
public:
    /// Everything stops when `owner` ends.
    RxService(LifetimeRef owner, Runtime& runtime);

    void Delay(LifetimeRef lifetime, std::function<void()> onComplete, float seconds) override;
    void DelayMilliseconds(LifetimeRef lifetime, std::function<void()> callback, double duration) override;
    Task<> DelayAsync(LifetimeRef lifetime, float milliseconds) override;
    void Interval(LifetimeRef lifetime, Tick callback, float seconds) override;
    void IntervalMilliseconds(LifetimeRef lifetime, Tick callback, double period) override;

    void NextFrame(LifetimeRef lifetime, std::function<void()> callback) override;
    void FramesDelay(LifetimeRef lifetime, std::function<void()> onComplete, int frames) override;
    Task<> WaitForFramesAsync(LifetimeRef lifetime, int frames) override;
    void Update(LifetimeRef lifetime, Tick callback) override;
    void EachFrame(LifetimeRef lifetime, std::function<void(float)> callback) override;

    Task<> ThreadAsync(LifetimeRef lifetime, std::function<void()> work) override;
    void Thread(LifetimeRef lifetime, std::function<void()> work, std::function<void()> callback,
                ErrorHandler onError) override;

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
