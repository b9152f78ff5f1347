/*
 * Gives a control its touch area, its disabled tint and a springy squash when pressed. The spring
 * has no update of its own: HandleDown and ShapeDrawContext call Spring, which works through the
 * time since the last call.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

constexpr float kStiffness = 900;
constexpr float kDamping = 24;
constexpr float kSpringStep = 1.0f / 240;
constexpr float kSettleSeconds = 0.6f;
// Enough to show a tap that is over within one frame.
constexpr float kTapKick = 25;

}  // namespace

void Control::OnAwake() {
    TouchArea::EnsureOn(GetNode());
}

void Control::HandleDown(const PointerEvent&) {
    if (!interactable_) return;
    // Brings the spring up to now with the old rest position, before the press changes it.
    Spring();
    pressed_ = true;
    speed_ = kTapKick;
}

// Catches up on real time, so that it moves while the game is paused and while the control is disabled.
void Control::Spring() {
    const double now = GetScene().Time().RealTimeSinceStart();
    const auto elapsed = static_cast<float>(now - std::exchange(sprungAt_, now));
    const float rest = pressed_ ? 1 : 0;
    // After a long gap, or once it hardly moves, the spring jumps to rest, which also bounds the
    // steps below.
    if (elapsed > kSettleSeconds || std::abs(depth_ - rest) + std::abs(speed_) < 0.001f) {
        depth_ = rest;
        speed_ = 0;
        return;
    }
    const int steps = static_cast<int>(std::ceil(elapsed / kSpringStep));
    for (int i = 0; i < steps; ++i) {
        // The last step takes the remainder: 0.01 s runs as two whole steps and one of about
        // 0.0017 s.
        const float step = std::min(elapsed - static_cast<float>(i) * kSpringStep, kSpringStep);
        speed_ += (kStiffness * (rest - depth_) - kDamping * speed_) * step;
        depth_ += speed_ * step;
    }
}

void Control::ShapeDrawContext(DrawContext& context) {
    if (!interactable_) context.tint = context.tint * disabledTint_;
    if (squash_ == 0) return;
    Spring();
    if (depth_ == 0) return;
    const Vec2 scale = 1.0f - squash_ * depth_ * Vec2(0.6f, 1.2f);
    const Vec2 center = GetNode().WorldRect().Center();
    // The offset keeps the centre fixed: center * scale + center - center * scale is center.
    context.worldToScreen = context.worldToScreen * Affine{{scale.x, 0}, {0, scale.y}, center - center * scale};
}

void Control::Members(MemberVisitor& member) {
    member("interactable", interactable_);
    member("squash", squash_);
    member("disabledTint", disabledTint_);
}

}  // namespace Engine
