/*
 * Runs callbacks at set frames of a game's clock, which moves on only through Step and
 * SkipIdleFrames. Delays in seconds, milliseconds or frames all end in Add, which keeps one sorted
 * list with the next timer at the back, where Step takes it off.
 */
#include "gameplay/setup/rule_clock.h"

#include <algorithm>
#include <cmath>

namespace Jastrel::Gameplay {
namespace {

int ToFrames(float seconds) {
    return static_cast<int>(std::lround(seconds * RuleClock::kFramesPerSecond));
}

}  // namespace

void RuleClock::Delay(LifetimeRef lifetime, std::function<void()> onComplete, float seconds) {
    FramesDelay(std::move(lifetime), std::move(onComplete), ToFrames(seconds));
}

Task<> RuleClock::DelayAsync(LifetimeRef lifetime, float milliseconds) {
    return WaitForFramesAsync(std::move(lifetime), ToFrames(milliseconds / 1000));
}

void RuleClock::FramesDelay(LifetimeRef lifetime, std::function<void()> onComplete, int frames) {
    // Started in frame 10 for 3 frames, a delay is due at 26, and Step runs it in frame 13.
    Add({2 * (frame_ + std::max(frames, 1)), std::move(lifetime), std::move(onComplete)});
}

Task<> RuleClock::WaitForFramesAsync(LifetimeRef lifetime, int frames) {
    const Completion<> done(lifetime);
    FramesDelay(std::move(lifetime), [done] { done.Complete(); }, frames);
    return done.GetTask();
}

void RuleClock::EachFrame(LifetimeRef lifetime, std::function<void(float)> callback) {
    eachFrame_.Subscribe(std::move(lifetime), std::move(callback));
}

void RuleClock::AtEndOfNextFrame(LifetimeRef lifetime, std::function<void()> callback) {
    Add({2 * (frame_ + 1) + 1, std::move(lifetime), std::move(callback)});
}

void RuleClock::Step() {
    ++frame_;
    eachFrame_.Invoke(kFrameSeconds);
    while (!timers_.empty() && timers_.back().due / 2 <= frame_) {
        // Taken off the list before it runs, since the callback may add timers and so move the
        // vector's contents.
        const Timer timer = std::move(timers_.back());
        timers_.pop_back();
        if (timer.lifetime.Alive()) timer.callback();
    }
}

void RuleClock::SkipIdleFrames() {
    // With the next timer due at 26, frame 4 becomes 12. Per-frame handlers need every frame, so
    // they prevent skipping.
    if (!timers_.empty() && !eachFrame_.HasHandlers()) frame_ = std::max(frame_, timers_.back().due / 2 - 1);
}

void RuleClock::Add(Timer timer) {
    const auto isLater = [&](const Timer& other) { return other.due > timer.due; };
    // Timers with the same due stay nearer the back than the new one and so run before it.
    const auto place = std::partition_point(timers_.begin(), timers_.end(), isLater);
    timers_.insert(place, std::move(timer));
}

}  // namespace Jastrel::Gameplay
