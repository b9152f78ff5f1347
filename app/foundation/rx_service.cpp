/*
 * Keeps two lists of timers and advances them once per frame: frame timers by 1 in the update
 * phase, clock timers by the frame's milliseconds at its end. The timer methods differ in the
 * list, the due value and whether the timer repeats; the async ones wrap the callback ones in a
 * task. `Run` fires what is due and then sweeps out what has ended. Worker jobs go to the
 * platform's job runner instead.
 */
#include "app/foundation/rx_service.h"

#include <cmath>

namespace Vantor {

namespace {

// Sixty frames of a sixtieth of a second must make a second, whichever way their floats were rounded.
constexpr double kRoundingSlack = 0.001;

RxService::Tick IgnoringTheCount(std::function<void()> callback) {
    return [callback = std::move(callback)](std::int64_t) { callback(); };
}

}  // namespace

RxService::RxService(LifetimeRef owner, Runtime& runtime)
    : scene_(runtime.GetScene()), jobs_(runtime.Platform().Jobs()), lifetime_(std::move(owner)) {
    runtime.EachUpdate(lifetime_, [this](float) { Run(frameTimers_, 1); });
    runtime.EachEndOfFrame(lifetime_, [this](float deltaTime) {
        Run(clockTimers_, deltaTime * 1000.0);
        AskForFrames();
    });
}

// A still screen waits for input between frames, but never past a timer. Whatever runs every frame only looks at
// what has changed, so it asks for nothing.
void RxService::AskForFrames() {
    FrameTime& time = scene_.Time();
    for (const Timer& timer : frameTimers_) {
        if (timer.lifetime.Alive() && timer.repeat == Repeat::No) time.RequestFrame();
    }
    if (time.Scale() <= 0) return;
    for (const Timer& timer : clockTimers_) {
        // Game time left becomes real time: due 500 and elapsed 200 at scale 2 ask for a frame
        // within 0.15 seconds. The check above keeps this from dividing by zero.
        if (timer.lifetime.Alive()) time.RequestFrameWithin((timer.due - timer.elapsed) / 1000.0 / time.Scale());
    }
}

void RxService::Delay(LifetimeRef lifetime, std::function<void()> onComplete, float seconds) {
    DelayMilliseconds(std::move(lifetime), std::move(onComplete), seconds * 1000.0);
}

void RxService::DelayMilliseconds(LifetimeRef lifetime, std::function<void()> callback, double duration) {
    // Rounded to whole milliseconds: 0.0166 seconds become 17. A duration of 0 is due at the end
    // of the next frame in which time moves.
    clockTimers_.push_back({std::move(lifetime), IgnoringTheCount(std::move(callback)), std::round(duration),
                            Repeat::No, NextFrameNumber()});
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the timer owns the callback that it allocated

Task<> RxService::DelayAsync(LifetimeRef lifetime, float milliseconds) {
    const Completion<> done(lifetime);
    DelayMilliseconds(lifetime, [done] { done.Complete(); }, milliseconds);
    return done.GetTask();
}

void RxService::Interval(LifetimeRef lifetime, Tick callback, float seconds) {
    IntervalMilliseconds(std::move(lifetime), std::move(callback), seconds * 1000.0);
}

void RxService::IntervalMilliseconds(LifetimeRef lifetime, Tick callback, double period) {
    clockTimers_.push_back(
        {std::move(lifetime), std::move(callback), std::round(period), Repeat::Yes, NextFrameNumber()});
}

void RxService::NextFrame(LifetimeRef lifetime, std::function<void()> callback) {
    FramesDelay(std::move(lifetime), std::move(callback), 1);
}

void RxService::FramesDelay(LifetimeRef lifetime, std::function<void()> onComplete, int frames) {
    // Started in frame 10, a delay of 3 counts frames 11, 12 and 13 and fires in 13. With 0 frames
    // it can fire in the current frame, if that frame's pass has yet to run.
    frameTimers_.push_back({std::move(lifetime), IgnoringTheCount(std::move(onComplete)), static_cast<double>(frames),
                            Repeat::No, frames > 0 ? NextFrameNumber() : 0});
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the timer owns the callback that it allocated

Task<> RxService::WaitForFramesAsync(LifetimeRef lifetime, int frames) {
    const Completion<> done(lifetime);
    FramesDelay(lifetime, [done] { done.Complete(); }, frames);
    return done.GetTask();
}

void RxService::Update(LifetimeRef lifetime, Tick callback) {
    frameTimers_.push_back({std::move(lifetime), std::move(callback), 1, Repeat::Yes, NextFrameNumber()});
}

void RxService::EachFrame(LifetimeRef lifetime, std::function<void(float)> callback) {
    Update(std::move(lifetime),
           [this, callback = std::move(callback)](std::int64_t) { callback(scene_.Time().Delta()); });
}

Task<> RxService::ThreadAsync(LifetimeRef lifetime, std::function<void()> work) {
    const Completion<> done(lifetime);
    Thread(
        lifetime, std::move(work), [done] { done.Complete(); },
        [done](std::exception_ptr error) { done.Fail(std::move(error)); });
    return done.GetTask();
}

void RxService::Thread(LifetimeRef lifetime, std::function<void()> work, std::function<void()> callback,
                       ErrorHandler onError) {
    auto finish = [callback = std::move(callback), onError = std::move(onError)](std::exception_ptr error) {
        if (error && !onError) std::rethrow_exception(error);
        if (error) return onError(error);
        if (callback) callback();
    };
    jobs_.Run(std::move(lifetime), std::move(work), lifetime_.Guard(std::move(finish)));
}

void RxService::Run(Timers& timers, double step) {
    const std::int64_t frame = scene_.Time().FrameCount();
    // `count` is read once, so a timer that a callback adds waits for a later pass. The loop ends
    // early when a callback ends the service's own lifetime.
    for (std::size_t i = 0, count = timers.size(); i < count && lifetime_.Alive(); ++i) {
        Timer& timer = timers[i];
        // A step of 0 means that time stands still; without this check a timer of 0 milliseconds
        // would fire during a pause.
        if (!timer.lifetime.Alive() || frame < timer.firstFrame || step == 0) continue;
        timer.elapsed += step;
        if (timer.elapsed + kRoundingSlack < timer.due) continue;
        // What ran over is dropped: with a period of 100 and steps of 30 it fires every 120.
        timer.elapsed = 0;
        // Marks a one-shot timer as finished before the call. Its callback stays in place, since
        // it is about to run, and the sweep below removes it.
        if (timer.repeat == Repeat::No) timer.lifetime = {};
        scene_.Guarded([&] { timer.callback(timer.ticks++); });
    }
    // Callbacks go first and by index: what one captured may start a timer as it is destroyed.
    for (std::size_t i = 0; i < timers.size(); ++i) {
        if (!timers[i].lifetime.Alive()) timers[i].callback = nullptr;
    }
    // Tests the callback, not the lifetime: a timer that ended during the sweep above may still
    // hold its callback, and goes in the next pass.
    std::erase_if(timers, [](const Timer& timer) { return !timer.callback; });
}

}  // namespace Vantor
