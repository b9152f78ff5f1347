#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Engine {

/// The time of the current frame, in seconds.
class FrameTime {
public:
    /// After a stall the game slows down rather than jumps.
    static constexpr float kMaxDelta = 1.0f / 3;

    float Delta() const { return delta_; }
    float UnscaledDelta() const { return unscaledDelta_; }
    double Now() const { return now_; }  // the sum of every Delta
    double RealTimeSinceStart() const { return realTime_; }
    int64_t FrameCount() const { return frameCount_; }

    float Scale() const { return scale_; }
    void SetScale(float scale) {
        if (!(scale >= 0)) throw std::invalid_argument("The time scale cannot be negative");
        scale_ = scale;
    }

    /// Asks for a frame within `seconds` of real time, for something that will change by itself, without input.
    /// Frames follow one another at once while anything asks for 0. Each frame's requests are for the wait after it.
    void RequestFrameWithin(double seconds) { nextFrameWithin_ = std::min(nextFrameWithin_, std::max(seconds, 0.0)); }
    void RequestFrame() { RequestFrameWithin(0); }
    /// The shortest wait asked for since this frame began; infinite if nothing asked.
    double NextFrameWithin() const { return nextFrameWithin_; }

    void Advance(double realSeconds) {
        nextFrameWithin_ = std::numeric_limits<double>::infinity();
        unscaledDelta_ = std::min(static_cast<float>(realSeconds), kMaxDelta);
        delta_ = unscaledDelta_ * scale_;
        now_ += delta_;
        realTime_ += realSeconds;
        ++frameCount_;
    }

private:
    float scale_ = 1;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double now_ = 0;
    double realTime_ = 0;
    int64_t frameCount_ = 0;
    double nextFrameWithin_ = std::numeric_limits<double>::infinity();
};

}  // namespace Engine
