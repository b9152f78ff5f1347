#pragma once

#include "engine/scene/component.h"
#include "shared/core/event.h"

namespace Engine {

/// The scene's one orthographic camera; move its node to move the view. Screen points are pixels and viewport points
/// are fractions, both from the bottom left.
class Camera : public Component {
public:
    static constexpr float kStartDepth = -100;

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float size);
    float Aspect() const { return screen_.x / screen_.y; }
    Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * size_); }
    Color Background() const { return background_; }
    void SetBackground(Color color) { background_ = color; }

    Vec2 ScreenSize() const { return screen_; }
    Rect SafeArea() const { return safeArea_; }
    void SetScreen(Vec2 size, const Rect& safeArea);

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen().Apply(world); }
    Vec2 WorldToViewport(Vec2 world) const { return WorldToScreen(world) / screen_; }
    Vec2 ScreenToWorld(Vec2 screen) const { return ViewportToWorld(screen / screen_); }
    Vec2 ViewportToWorld(Vec2 viewport) const;

    /// Raised at once for a new size or screen, and by NoticeMove for a new position.
    Event<>& OnViewChanged() { return onViewChanged_; }
    void NoticeMove();

private:
    void RaiseViewChanged();

    float size_ = 9.6f;
    Vec2 screen_{1080, 1920};
    Rect safeArea_{{0, 0}, screen_};
    Vec3 noticedPosition_{0, 0, kStartDepth};
    Color background_ = kScreenBackground;
    Event<> onViewChanged_;
};

}  // namespace Engine
