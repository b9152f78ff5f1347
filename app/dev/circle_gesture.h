#pragma once

#include <array>

#include "app/common/contracts/primitives.h"
#include "engine/platform/geometry.h"

namespace Vantor {

/// Raises `CircleGestureDetected` when the held pointer draws a whole turn on a roughly round ring, whose shorter side
/// is over 15% of the screen's. Fed once a frame.
class CircleGestureDetector {
public:
    static constexpr int kPoints = 120;

    /// `position` in screen pixels, when `held`.
    void Update(bool held, Vec2 position, Vec2 screenSize);

    Event<>& CircleGestureDetected() { return circleGestureDetected_; }

private:
    struct Bounds {
        int x, y, width, height;
    };

    Bounds CalculateShapeBounds() const;
    bool IsShapeCircle(const Bounds& bounds, Vec2 screenSize) const;
    void ResetCircleData();

    std::array<Vec2, kPoints> touchPositions_{};
    int currentTouchPositionIndex_ = 0;
    float totalAngle_ = 0;
    Event<> circleGestureDetected_;
};

}  // namespace Vantor
