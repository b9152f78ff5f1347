#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/board/i_delay_service.h"
#include "shared/core/event.h"

namespace Jastrel::Gameplay {

/// A game's own time, counted in whole frames of a fixed length, so that what happens first does not depend on the
/// screen's frame rate. Every delay lasts at least one frame; those due together run in the order they were started.
class RuleClock final : public IDelayService {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0F / kFramesPerSecond;

    void Delay(LifetimeRef lifetime, std::function<void()> onComplete, float seconds) override;
    Task<> DelayAsync(LifetimeRef lifetime, float milliseconds) override;
    void FramesDelay(LifetimeRef lifetime, std::function<void()> onComplete, int frames) override;
    Task<> WaitForFramesAsync(LifetimeRef lifetime, int frames) override;
    void EachFrame(LifetimeRef lifetime, std::function<void(float)> callback) override;
    /// Runs after every delay that is due in the next frame.
    void AtEndOfNextFrame(LifetimeRef lifetime, std::function<void()> callback);

    std::int64_t Frame() const { return frame_; }
    bool HasPendingDelays() const { return !timers_.empty(); }

    void Step();
    /// Passes over the frames in which nothing would happen, so that the next `Step` has work to do.
    void SkipIdleFrames();

private:
    struct Timer {
        std::int64_t due;  ///< two to a frame; the odd one is the frame's end
        LifetimeRef lifetime;
        std::function<void()> callback;
    };

    void Add(Timer timer);

    std::int64_t frame_ = 0;
    std::vector<Timer> timers_;  ///< the next to run is the last
    Event<float> eachFrame_;
};

}  // namespace Jastrel::Gameplay
