/*
 * Scrolls by changing the content's local position. Drags, the wheel, the scrollbar and direct
 * calls all end in MoveTo, which holds back locked axes, and Range supplies the limits. During a
 * drag OnLateUpdate derives a velocity from the content's movement; afterwards Coast uses it up
 * and draws overshoot back to the edge.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

// Content coasting at 1000 units per second is down to 135 one second later.
constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kSlowestSpeed = 5;
constexpr float kWheelStep = 120;
constexpr float kPullBeyondEdge = 0.55f;
constexpr float kEdgeBraking = 25;

}  // namespace

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

Rect ScrollView::Range() const {
    const Rect view = content_.Parent().LocalRect();
    const Vec2 scale = content_.LocalScale();
    const Rect content{content_.LocalRect().min * scale, content_.LocalRect().max * scale};
    // Content smaller than the view rests where its pivot says.
    const Vec2 slack = glm::max(view.Size() - content.Size(), Vec2(0));
    // The position where the content's upper end meets the view's. A view from 0 to 100 and
    // content from 0 to 300 give -200 as lowest and 0 as highest; content that fits gets equal
    // ends and cannot scroll.
    const Vec2 lowest = view.max - content.max - slack * (1.0f - content_.Shape().pivot);
    return {lowest, lowest + glm::max(content.Size() - view.Size(), Vec2(0))};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    const Rect range = Range();
    return glm::clamp(position, range.min, range.max);
}

void ScrollView::MoveTo(Vec2 position) {
    // The mix picks per axis: a locked axis keeps its present position.
    if (content_) content_.SetLocalPosition(glm::mix(Position(), position, glm::bvec2(horizontal_, vertical_)));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // The small floor avoids dividing by zero when the content fits.
    return (range.max - Position()) / glm::max(range.Size(), Vec2(0.001f));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Range reads sizes, so pending layout has to be settled first.
    RebuildLayoutNow(GetNode());
    StopMovement();
    const Rect range = Range();
    MoveTo(range.max - range.Size() * position);
}

void ScrollView::ScrollTo(Node item) {
    RebuildLayoutNow(GetNode());
    StopMovement();
    const Node view = content_.Parent();
    // Brings the item's centre into the view's space; the content then moves by its distance from
    // the view's centre.
    const Vec2 center = view.LocalToWorld().Inverse().value_or(Affine{}).Apply(item.WorldRect().Center());
    MoveTo(Clamped(Position() + view.LocalRect().Center() - center));
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    return content_ && (std::abs(travel.x) > std::abs(travel.y) ? horizontal_ : vertical_);
}

void ScrollView::HandleBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    // Taken from where the finger went down, so the travel before the drag began is caught up on
    // the first HandleDrag.
    grip_ = Position() - PointerEvent{event.pressPosition}.In(content_.Parent());
    lastPosition_ = Position();
    StopMovement();
}

void ScrollView::HandleDrag(const PointerEvent& event) {
    if (!content_) return;
    const Vec2 wanted = event.In(content_.Parent()) + grip_;
    const Vec2 beyond = wanted - Clamped(wanted);
    // The further past the edge, the less the content follows; never by more than the view's size.
    const Vec2 view = glm::max(content_.Parent().Size(), Vec2(1));
    // Pulling 1000 past the edge of a view 550 long gives 550 / (550 / 550 + 1) = 275.
    const Vec2 pulled = beyond * kPullBeyondEdge / (glm::abs(beyond) * kPullBeyondEdge / view + 1.0f);
    MoveTo(Clamped(wanted) + (elasticity_ > 0 ? pulled : Vec2(0)));
}

void ScrollView::HandleWheel(Vec2 notches) {
    StopMovement();
    // Without a vertical axis, turning the wheel up or down scrolls sideways.
    const Vec2 step = vertical_ ? -notches : Vec2(notches.y - notches.x, 0);
    MoveTo(Clamped(Position() + step * kWheelStep));
}

void ScrollView::OnLateUpdate(float) {
    const float seconds = GetScene().Time().UnscaledDelta();
    if (!content_ || seconds <= 0) return;
    if (dragging_) {
        const Vec2 moved = Position() - std::exchange(lastPosition_, Position());
        // Blends over roughly a twentieth of a second, at 60 frames per second a third per frame.
        // A finger that rests before letting go thus loses its speed.
        velocity_ = glm::mix(velocity_, moved / seconds, std::min(seconds * 20, 1.0f));
    } else {
        Coast(seconds);
    }
    ShowOnScrollbar();
}

void ScrollView::Coast(float seconds) {
    Vec2 position = Position() + velocity_ * seconds;
    velocity_ *= std::pow(kSpeedLeftAfterASecond, seconds);
    const Vec2 inside = Clamped(position);
    for (int axis = 0; axis < 2; ++axis) {
        if (const float beyond = position[axis] - inside[axis]; beyond != 0) {
            // Within half a unit of the edge the content snaps to it and stops, which ends the
            // otherwise endless approach.
            const bool springs = elasticity_ > 0 && std::abs(beyond) > 0.5f;
            velocity_[axis] *= springs ? std::exp(-kEdgeBraking * seconds) : 0;
            // With elasticity 0.1, a tenth of a second leaves exp(-2), about 14 percent, of the
            // overshoot.
            position[axis] = inside[axis] + (springs ? beyond * std::exp(-2 * seconds / elasticity_) : 0);
        }
        if (std::abs(velocity_[axis]) < kSlowestSpeed) velocity_[axis] = 0;
    }
    // Frames are requested only while something still moves, so a view at rest asks for none.
    if (velocity_ != Vec2(0) || position != inside) GetScene().Time().RequestFrame();
    MoveTo(position);
}

void ScrollView::ShowOnScrollbar() {
    if (!scrollbar_) return;
    const float view = content_.Parent().Size()[vertical_];
    // A view of 100 over content of 300 gives 100 / (100 + 200), a third; content that fits gives
    // 1. The flag serves as the index: false is x, true is y.
    scrollbar_->SetSize(view / (view + Range().Size()[vertical_]));
    // Notifying would run the handler from OnAwake, which stops the movement.
    scrollbar_->SetValue(NormalizedPosition()[vertical_], Notify::No);
}

void ScrollView::OnAwake() {
    TouchArea::EnsureOn(GetNode());
    if (!scrollbar_) return;
    scrollbar_->OnChanged().Subscribe(Life(), [this](float value) {
        Vec2 position = NormalizedPosition();
        position[vertical_] = value;
        SetNormalizedPosition(position);
    });
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::ShapeDrawContext(DrawContext& context) {
    context.ClipTo(context.ScreenRectOf(GetNode()));
}

void ScrollView::Members(MemberVisitor& member) {
    member("content", content_, "Content");
    member.Optional("scrollbar", scrollbar_, "Scrollbar");
    member("horizontal", horizontal_);
    member("vertical", vertical_);
    member("elasticity", elasticity_);
}

}  // namespace Engine
