/*
 * Adds up how far the held pointer's heading turns and, once the sum reaches 360 degrees either
 * way, judges the stored stroke by its size, proportions, distances from the centre and sweep
 * around it. Update stores a point, adds the turn at the last corner and, on a full turn, calls
 * the two const methods before clearing the state they read. During those calls the index is still
 * that of the newest point, so their loops include it.
 */
#include "app/dev/circle_gesture.h"

#include <cmath>
#include <limits>

namespace Vantor {
namespace {

constexpr float kWholeTurn = 360;
constexpr float kEnoughTurnAroundCentre = 270;
constexpr int kFewestPoints = 10;
constexpr float kSmallestShare = 0.15F;
constexpr float kFlattest = 0.6666667F;
constexpr float kTallest = 1.5F;
constexpr float kInnerRing = 0.5F;
constexpr float kOuterRing = 1.4F;
constexpr float kDegreesPerRadian = 57.29578F;

// From a to b, in degrees; positive counter-clockwise.
float SignedAngle(Vec2 a, Vec2 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // A pointer at rest gives a zero vector; dividing by its length would put a NaN into the sum,
    // which no later turn could remove.
    if (lengths < 1e-15F) return 0;
    const float angle = std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F)) * kDegreesPerRadian;
    return a.x * b.y - a.y * b.x >= 0 ? angle : -angle;
}

}  // namespace

void CircleGestureDetector::Update(bool held, Vec2 position, Vec2 screenSize) {
    if (!held) {
        if (currentTouchPositionIndex_ != 0 || totalAngle_ != 0) ResetCircleData();
        return;
    }
    const int index = currentTouchPositionIndex_;
    touchPositions_[index] = position;
    // A turn lies between two segments, so the first one comes with the third point.
    if (index > 1) {
        totalAngle_ += SignedAngle(touchPositions_[index - 1] - touchPositions_[index - 2],
                                   touchPositions_[index] - touchPositions_[index - 1]);
    }
    if (std::abs(totalAngle_) >= kWholeTurn) {
        const bool circle = IsShapeCircle(CalculateShapeBounds(), screenSize);
        // Cleared whether or not the shape passed, and before the event, so handlers find the
        // detector empty.
        ResetCircleData();
        if (circle) circleGestureDetected_.Invoke();
        return;
    }
    currentTouchPositionIndex_ = (index + 1) % kPoints;
}

CircleGestureDetector::Bounds CircleGestureDetector::CalculateShapeBounds() const {
    int minX = std::numeric_limits<int>::max();
    int minY = std::numeric_limits<int>::max();
    int maxX = 0;
    int maxY = 0;
    for (int i = 0; i <= currentTouchPositionIndex_; ++i) {
        const Vec2 point = touchPositions_[i];
        if (point.x < static_cast<float>(minX)) minX = static_cast<int>(point.x);
        if (point.x > static_cast<float>(maxX)) maxX = static_cast<int>(point.x);
        if (point.y < static_cast<float>(minY)) minY = static_cast<int>(point.y);
        if (point.y > static_cast<float>(maxY)) maxY = static_cast<int>(point.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool CircleGestureDetector::IsShapeCircle(const Bounds& bounds, Vec2 screenSize) const {
    if (currentTouchPositionIndex_ < kFewestPoints) return false;
    const auto width = static_cast<float>(bounds.width);
    const auto height = static_cast<float>(bounds.height);
    // On a 1080 by 1920 screen both sides must exceed 162 pixels.
    if (std::min(width, height) <= kSmallestShare * std::min(screenSize.x, screenSize.y)) return false;
    if (width / height < kFlattest || width / height > kTallest) return false;
    const Vec2 centre(static_cast<float>(bounds.x) + width / 2, static_cast<float>(bounds.y) + height / 2);
    // The mean of the two half sides: 300 by 200 gives 125, so points may lie 62.5 to 175 from the
    // centre.
    const float radius = (width + height) * 0.25F;
    for (int i = 0; i <= currentTouchPositionIndex_; ++i) {
        const float distance = glm::distance(centre, touchPositions_[i]);
        if (distance < kInnerRing * radius || distance > kOuterRing * radius) return false;
    }
    // The heading can turn fully without the stroke going round the centre, so that sweep is
    // measured too.
    float aroundCentre = 0;
    for (int i = 0; i < currentTouchPositionIndex_; ++i)
        aroundCentre += SignedAngle(centre - touchPositions_[i], centre - touchPositions_[i + 1]);
    return std::abs(aroundCentre) >= kEnoughTurnAroundCentre;
}

void CircleGestureDetector::ResetCircleData() {
    currentTouchPositionIndex_ = 0;
    totalAngle_ = 0;
    touchPositions_.fill(Vec2(0));
}

}  // namespace Vantor
