/*
 * Plays a list of timed steps, once or in repeated passes. `Advance` moves the clock and `Seek`
 * applies the steps for that moment, finishing one pass before the next begins. Callbacks may
 * restart or end the timeline while it runs, so the loops note `run_` first and stop when
 * `Undisturbed` says so. `Finish` tells the listeners and then `End` completes the awaited task,
 * whereas `Release` drops everything without completing it.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace Engine {
namespace {

// Twelve frames of 1/60 s must make 0.2 s, whichever way their sum is rounded.
constexpr float kTimeSlack = 1e-5f;

}  // namespace

void Timeline::Add(Step step) {
    step.seconds = std::max(step.seconds, 0.0f);
    // A start that was asked for serves one step only; the others begin where the timeline ends so
    // far. Steps of 0.3 and 0.2 seconds start at 0 and 0.3, but with `nextStart` at 0.1 the second
    // overlaps and the length stays 0.3.
    step.start = std::exchange(nextStart, std::nullopt).value_or(length_);
    length_ = std::max(length_, step.start + step.seconds);
    steps.push_back(std::move(step));
}

void Timeline::Advance(float seconds) {
    time_ += seconds;
    while (time_ >= length_ - kTimeSlack) {
        if (!Seek(length_)) return;
        if (passes >= 0 && pass_ + 1 >= passes) return Finish();
        // The time left over goes into the next pass: at 1.2 with a length of 0.5, two passes end
        // and the third stands at 0.2.
        time_ = length_ > kTimeSlack ? std::max(time_ - length_, 0.0f) : 0;
        StartPass(pass_ + 1);
        if (length_ <= kTimeSlack) return;  // one pass a frame, or an endless one would hang
    }
    if (Seek(warp ? warp->Evaluate(time_ / length_) * length_ : time_)) Notify(onUpdate);
}

void Timeline::Complete() {
    if (!IsActive() || completing_) return;
    while (Seek(length_)) {
        // An endless timeline has negative `passes`, so it finishes with the pass it is in.
        if (pass_ + 1 >= passes) return Finish();
        StartPass(pass_ + 1);
    }
}

void Timeline::Restart() {
    ++run_;
    completing_ = false;
    time_ = 0;
    StartPass(0);
}

void Timeline::StartPass(int pass) {
    pass_ = pass;
    // `begun` is left alone, so later passes and restarts keep the first starting value and do not
    // add a relative one twice.
    for (Step& step : steps) step.done = false;
}

float Timeline::QuietFor() const {
    // Played backwards or warped, a step may move at any time of the pass.
    if (!onUpdate.empty() || warp || (loop == Loop::Yoyo && pass_ % 2 == 1)) return 0;
    float next = length_;  // where the pass ends, completes or starts again
    for (const Step& step : steps) {
        // A step with nothing to call, apply or drive only takes up time, so its start need not
        // wake anyone.
        const bool waits = !step.call && !step.apply && !step.channel.GetNode();
        if (!step.done && !waits) next = std::min(next, step.start);
    }
    return std::max(next - time_, 0.0f);
}

bool Timeline::Seek(float time) {
    const int run = run_;
    const bool backwards = loop == Loop::Yoyo && pass_ % 2 == 1;
    for (size_t i = 0, count = steps.size(); i < count && Undisturbed(run); ++i) {
        Apply(steps[backwards ? count - 1 - i : i], time, backwards);
    }
    return Undisturbed(run);
}

void Timeline::Apply(Step& step, float time, bool backwards) {
    // Backwards, the step's place is mirrored: in a length of 1, a step from 0.2 to 0.5 runs from
    // 0.5 to 0.8.
    const float elapsed = time - (backwards ? length_ - step.start - step.seconds : step.start);
    // A warp that overshoots comes back into steps that were over.
    if (elapsed < -kTimeSlack || (step.done && (!warp || step.call))) return;
    step.done = elapsed >= step.seconds - kTimeSlack;
    if (step.call) {
        if (!backwards) scene_.Guarded(step.call);
        return;
    }
    if (!std::exchange(step.begun, true) && !step.apply) {
        // Read when the step first runs, not when it is added, so it carries on from where earlier
        // steps left the channel.
        step.from = step.channel.Get();
        if (step.relative) step.to += step.from;
    }
    // A step without length is already done here, so it never divides by zero.
    const float fraction = step.done ? 1 : std::max(elapsed, 0.0f) / step.seconds;
    float progress = step.ease.Evaluate(backwards ? 1 - fraction : fraction);
    // Each pass builds on the last: from 0 to 10, halfway through the second pass a linear ease
    // gives 1.5, hence 15.
    if (loop == Loop::Incremental) progress += static_cast<float>(pass_);
    if (step.apply) {
        scene_.Guarded([&] { step.apply(progress); });
    } else {
        step.channel.Set(glm::mix(step.from, step.to, progress));
    }
}

bool Timeline::Notify(const std::deque<std::function<void()>>& callbacks) {
    const int run = run_;
    for (size_t i = 0; i < callbacks.size() && Undisturbed(run); ++i) scene_.Guarded(callbacks[i]);
    return Undisturbed(run);
}

void Timeline::Finish() {
    // Set before the callbacks run, so a call to `Complete` from one of them does nothing.
    completing_ = true;
    if (!Notify(onUpdate)) return;
    // Every one hears of the completion, also when the first kills the tween or destroys its node.
    const int run = run_;
    for (size_t i = 0; i < onComplete.size() && lifetime_.Alive(); ++i) scene_.Guarded(onComplete[i]);
    // A listener that restarted the timeline has changed `run_`, and the new run must not be
    // ended.
    if (run == run_) End();
}

void Timeline::End() {
    ended_ = true;
    // Taken out before it completes, so that code resumed by it does not find the old completion
    // here.
    if (const auto completion = std::exchange(completion_, std::nullopt)) completion->Complete();
}

void Timeline::Release() {
    ended_ = true;
    completion_.reset();
    steps.clear();
    onUpdate.clear();
    onComplete.clear();
}

bool Timeline::Drives(Node node) const {
    return IsActive() && (owner_ == node || std::any_of(steps.begin(), steps.end(), [node](const Step& step) {
                              return step.channel.GetNode() == node;
                          }));
}

Task<> Timeline::Finished() {
    if (ended_ && lifetime_.Alive()) return CompletedTask();
    if (!completion_) completion_.emplace(lifetime_);
    return completion_->GetTask();
}

}  // namespace Engine
