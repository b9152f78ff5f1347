#pragma once

#include <cmath>
#include <deque>
#include <random>

#include "engine/platform/i_jobs.h"
#include "engine/platform/native/silent_audio_device.h"
#include "engine/platform/system.h"

namespace Engine {

/// Moves only when a frame begins or when it is told to.
class SteppedClock final : public IClock {
public:
    double Seconds() const override { return seconds_; }
    float FrameSeconds() const override { return step_; }
    int64_t UtcMilliseconds() const override { return utcAtStart_ + std::llround(seconds_ * 1000); }
    int UtcOffsetSeconds() const override { return utcOffset_; }

    void Step() { seconds_ += step_; }
    /// The length of the frames to come.
    void SetFrameSeconds(float seconds) { step_ = seconds; }
    /// Time passes between two frames without lengthening either, as when the app sleeps.
    void Skip(double seconds) { seconds_ += seconds; }
    /// Sets the calendar alone, as a player can.
    void SetUtcMilliseconds(int64_t now) { utcAtStart_ += now - UtcMilliseconds(); }
    void SetUtcOffsetSeconds(int seconds) { utcOffset_ = seconds; }

private:
    double seconds_ = 0;
    float step_ = 1.0f / 60;
    int64_t utcAtStart_ = 1'767'614'400'000;  // noon on Monday, 5 January 2026
    int utcOffset_ = 0;
};

class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(uint32_t seed) : generator_(seed) {}
    uint32_t NextBits() override { return static_cast<uint32_t>(generator_()); }

private:
    std::mt19937 generator_;
};

struct HeadlessDevice final : IDevice {
    const DeviceFacts& Facts() const override { return facts; }
    Reachability Network() const override { return network; }

    DeviceFacts facts{RuntimePlatform::Android, "Headless", "Linux", "None", "en", "US", 4096, 4, 160};
    Reachability network = Reachability::LocalNetwork;
};

class RecordingAudioDevice final : public SilentAudioDevice {
public:
    VoiceId Play(SoundId sound, float gain, bool loop) override;
    /// Every voice that was ever started, as it was then.
    const std::vector<Voice>& Played() const { return played_; }

private:
    std::vector<Voice> played_;
};

/// Runs each job on the main thread, in the frame after it was asked for.
class SteppedJobs final : public IJobs {
public:
    /// Finishes the work that is queued.
    ~SteppedJobs() override;

    void Run(LifetimeRef lifetime, std::function<void()> work, std::function<void(std::exception_ptr)> done) override;
    void Deliver();
    bool Busy() const { return !jobs_.empty(); }

private:
    struct Job {
        LifetimeRef lifetime;
        std::function<void()> work;
        std::function<void(std::exception_ptr)> done;
    };

    std::deque<Job> jobs_;
};

}  // namespace Engine
