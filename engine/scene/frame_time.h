#pragma once

#include <algorithm>
#include <cstdint>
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

    void Advance(double realSeconds) {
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
};

}  // namespace Engine
