/*
 * Turns the node's position, the view size and the screen size into conversions between world,
 * pixels and viewport fractions. Nothing is cached, so conversions follow a moved node at once,
 * while subscribers hear of the move at the next NoticeMove.
 */
#include "engine/scene/camera.h"

#include <stdexcept>

namespace Engine {

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) throw std::invalid_argument("The camera's size must be above 0");
    size_ = size;
    RaiseViewChanged();
}

void Camera::SetScreen(Vec2 size, const Rect& safeArea) {
    if (size.x < 1 || size.y < 1 || (size == screen_ && safeArea == safeArea_)) return;
    screen_ = size;
    safeArea_ = safeArea;
    RaiseViewChanged();
}

Affine Camera::WorldToScreen() const {
    const float pixelsPerUnit = screen_.y / (2 * size_);
    // With a 1080 by 1920 screen and size 9.6, a unit is 1920 / 19.2 = 100 pixels; with the camera
    // at the origin, world (1, 0) lands on (640, 960).
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, screen_ * 0.5f - Vec2(GetNode().Position()) * pixelsPerUnit};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    return Vec2(GetNode().Position()) + (viewport - 0.5f) * ViewSize();
}

void Camera::NoticeMove() {
    if (GetNode().Position() != noticedPosition_) RaiseViewChanged();
}

void Camera::RaiseViewChanged() {
    // Noted before the event, so a subscriber that calls NoticeMove does not raise it again.
    noticedPosition_ = GetNode().Position();
    onViewChanged_.Invoke();
}

}  // namespace Engine
