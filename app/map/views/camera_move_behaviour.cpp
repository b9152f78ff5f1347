#include "app/map/views/camera_move_behaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/scene.h"

namespace Vantor {

namespace {

constexpr float kDecelerationRate = 5;
constexpr float kEpsilon = 1.4e-44F;
constexpr float kWheelPush = 0.01F;   // a notch coasts for about a ninth of the screen
constexpr float kRestSeconds = 0.1F;  // a finger that stood still for this long throws nothing

}  // namespace

void CameraMoveBehaviour::Init(const InputService& inputService, const MapInputBlockade& blockade, Vec2 range) {
    inputService_ = &inputService;
    blockade_ = &blockade;
    dragging_ = inertia_ = false;
    const Camera& camera = GetScene().GetCamera();
    const float height = camera.ScreenSize().y;
    const float pixelsPerUnit = height / camera.ViewSize().y;
    area_ = range + Vec2(-camera.SafeArea().min.y, height - camera.SafeArea().max.y) * (2 / pixelsPerUnit);
}

void CameraMoveBehaviour::HandleBeginDrag(const PointerEvent&) {
    dragging_ = true;
    offset_ = dragged_ = 0;
}

void CameraMoveBehaviour::HandleDrag(const PointerEvent& event) {
    if (!IsInputActive()) return;
    const float screens = -event.delta.y / GetScene().GetCamera().ScreenSize().y;
    dragged_ += screens;
    MoveCamera(screens);
}

void CameraMoveBehaviour::HandleEndDrag(const PointerEvent&) {
    MeasureDrag(0);
    dragging_ = false;
    inertia_ = true;
    carried_ = 0;
}

void CameraMoveBehaviour::HandleWheel(Vec2 notches) {
    if (dragging_) return;
    if (!inertia_) offset_ = carried_ = 0;
    offset_ += notches.y * kWheelPush;
    inertia_ = true;
}

void CameraMoveBehaviour::OnUpdate(float deltaTime) {
    if (dragging_) MeasureDrag(deltaTime);
    inertia_ = inertia_ && !dragging_ && IsInputActive();
    if (!inertia_) return;
    offset_ *= std::max(0.0F, 1 - kDecelerationRate * deltaTime);
    Coast(offset_);
    inertia_ = std::abs(offset_) >= kEpsilon;
}

void CameraMoveBehaviour::Coast(float screens) {
    // By whole pixels, so that the picture moves as a whole from one frame to the next; what is left of a pixel goes
    // into the next frame's move, so the coast goes as far as it would smoothly.
    const float height = GetScene().GetCamera().ScreenSize().y;
    const float pixels = screens * height + carried_;
    const float whole = std::round(pixels);
    carried_ = pixels - whole;
    if (whole != 0 && !MoveCamera(whole / height)) carried_ = 0;
}

void CameraMoveBehaviour::MeasureDrag(float deltaTime) {
    if (dragged_ != 0) {
        offset_ = std::exchange(dragged_, 0.0F);
        resting_ = 0;
    } else {
        resting_ += deltaTime;
        if (resting_ > kRestSeconds) offset_ = 0;
    }
}

bool CameraMoveBehaviour::MoveCamera(float screens) {
    const Camera& camera = GetScene().GetCamera();
    const Vec3 from = camera.GetNode().Position();
    const float y = from.y + camera.ViewSize().y * screens;
    const float to = std::max(area_.x, std::min(area_.y, y));
    camera.GetNode().SetPosition(Vec2(from.x, to));
    return to == y;
}

}  // namespace Vantor
