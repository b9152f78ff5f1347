/*
 * Fits canvases to the camera and shapes the context in which the UI below them is drawn. The
 * canvas and the group change that context for sorting, visibility, fading and touches, while the
 * scaler and the safe area set their node's geometry on waking and again whenever the camera's
 * view changes.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/scene.h"

namespace Engine {

void Canvas::ShapeDrawContext(DrawContext& context) {
    if (!Enabled()) context.visible = false;
    // The outermost canvas sets the context even with overriding off, as there is none to join.
    if (context.canvas && !overrideSorting_) return;
    context.canvas = this;
    context.canvasDepth = GetNode().Position().z;
}

void Canvas::Members(MemberVisitor& member) {
    SortingMembers(member);
    member("overrideSorting", overrideSorting_);
}

void CanvasScaler::SetReferenceSize(Vec2 size) {
    referenceSize_ = size;
    Fit();
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = GetScene().GetCamera().ScreenSize() / referenceSize_;
    // A 1080 by 2400 screen against 1080 by 1920 has ratios 1 and 1.25: fitting inside gives 1, a
    // match of 1 gives 1.25, and 0.5 about 1.12.
    return match_ < 0 ? std::min(ratio.x, ratio.y) : std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

void CanvasScaler::Members(MemberVisitor& member) {
    member("referenceSize", referenceSize_);
    member("match", match_);
    member("planeDistance", planeDistance_);
}

void CanvasScaler::OnAwake() {
    GetScene().GetCamera().OnViewChanged().Subscribe(Life(), [this] { Fit(); });
    Fit();
}

void CanvasScaler::Fit() {
    const Camera& camera = GetScene().GetCamera();
    const Node node = GetNode();
    RectShape shape;
    shape.sizeDelta = camera.ScreenSize() / ScaleFactor();
    node.SetShape(shape);
    // The canvas height in its own units, times this scale, equals the height of the camera's
    // view.
    node.SetLocalScale(camera.ViewSize().y / shape.sizeDelta.y);
    node.SetPosition(camera.GetNode().Position() + Vec3(0, 0, planeDistance_));
}

Node CreateScreenCanvas(Scene& scene, std::string name, Node parent) {
    const Node node = scene.Create(std::move(name), parent);
    node.Add<Canvas>();
    node.Add<CanvasScaler>();
    return node;
}

void CanvasGroup::ShapeDrawContext(DrawContext& context) {
    if (!Enabled()) return;
    // Nested groups multiply: 0.5 within 0.5 shows at 0.25. Touches switched off outside cannot be
    // switched on again inside.
    context.tint.a *= std::clamp(alpha_, 0.0f, 1.0f);
    context.takesTouches = context.takesTouches && takesTouches_;
}

void CanvasGroup::Members(MemberVisitor& member) {
    member("alpha", alpha_);
    member("touches", takesTouches_);
}

void SafeArea::OnAwake() {
    GetScene().GetCamera().OnViewChanged().Subscribe(Life(), [this] { Fit(); });
    Fit();
}

void SafeArea::Fit() {
    const Camera& camera = GetScene().GetCamera();
    GetNode().SetAnchors(camera.SafeArea().min / camera.ScreenSize(), camera.SafeArea().max / camera.ScreenSize());
}

}  // namespace Engine
