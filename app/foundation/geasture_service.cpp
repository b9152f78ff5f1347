/*
 * Turns one press and release of the pointer into at most one swipe event. `Update` must see both
 * the frame of the press, whose time it notes, and the frame of the release, when it judges the
 * travel from the press position.
 */
#include "app/foundation/geasture_service.h"

#include <glm/trigonometric.hpp>

#include "app/foundation/platforms.h"

namespace Vantor {

namespace {

constexpr double kMaxSwipeDuration = 0.5;
constexpr float kMinSwipeDistance = 50;
constexpr float kAngleRange = 30;

SwipeType DetectSwipeType(Vec2 travel) {
    if (glm::length(travel) <= kMinSwipeDistance) return SwipeType::NONE;
    const Vec2 direction = glm::normalize(travel);
    // The cosine of 30 degrees is about 0.866, so travel (60, 20), with direction (0.95, 0.32), is
    // RIGHT, while a diagonal (50, 50), with 0.71 on both axes, is NONE.
    const float alongAxis = glm::cos(glm::radians(kAngleRange));
    if (std::abs(direction.x) > alongAxis) return direction.x > 0 ? SwipeType::RIGHT : SwipeType::LEFT;
    if (std::abs(direction.y) > alongAxis) return direction.y > 0 ? SwipeType::UP : SwipeType::DOWN;
    return SwipeType::NONE;
}

}  // namespace

void GeastureService::SetActive(bool isActive) {
    isActive_ = isActive;
    touchStartTime_.reset();
}

void GeastureService::Update() {
    if (!isActive_ || !Platforms::IsMobile(runtime_.Platform().Device().Facts().platform)) return;
    const Input::Pointer& pointer = runtime_.GetInput().GetPointer();
    const double now = runtime_.Time().Now();
    if (pointer.wentDown) touchStartTime_ = now;
    if (!pointer.wentUp || !touchStartTime_) return;

    // The start time is cleared whether or not the swipe was quick, so a release without a new
    // press raises nothing.
    const bool quick = now - *std::exchange(touchStartTime_, std::nullopt) < kMaxSwipeDuration;
    const SwipeType swipe = DetectSwipeType(pointer.position - pointer.pressPosition);
    if (quick && swipe != SwipeType::NONE) onSwipe_.Invoke(swipe);
}

}  // namespace Vantor
