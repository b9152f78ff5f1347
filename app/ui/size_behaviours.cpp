/*
 * Adjusts node sizes to the screen scale and to content length. `ScalableElement` multiplies the
 * node's current values in place, so a second pass would compound the factor.
 * `DynamicScrollRectEnabler` reacts to each rect change by handing the view's size either to the
 * fitter or to a fixed length.
 */
#include "app/ui/size_behaviours.h"

#include "app/foundation/ui_scaler.h"

namespace Vantor {

void ScalableElement::Members(MemberVisitor& member) {
    member("scaleTransform", scaleTransform_);
    member("updatePosition", updatePosition_);
    member("scaleWidth", scaleWidth_);
    member("scaleHeight", scaleHeight_);
}

void ScalableElement::OnStart() {
    const Node node = GetNode();
    const auto scaler = node.GetInParents<UIScaler>();
    if (!scaler) return;
    const float scale = scaler->CurrentScale();
    if (scaleTransform_) node.SetLocalScale(node.LocalScale() * scale);
    if (updatePosition_) node.SetLocalPosition(node.LocalPosition() * scale);
    if (scaleWidth_) node.SetSizeDelta(node.Size() * Vec2(scale, 1));
    if (scaleHeight_) node.SetSizeDelta(node.Size() * Vec2(1, scale));
}

void DynamicScrollRectEnabler::Members(MemberVisitor& member) {
    member("scrollSizeThreshold", scrollSizeThreshold_);
    member("scrollSizeDifference", scrollSizeDifference_);
    member("axis", axis_, {"horizontal", "vertical"});
    member("scrollRect", scrollRect_, "..");
    member("contentSizeFitter", contentSizeFitter_, "..");
}

void DynamicScrollRectEnabler::OnRectChanged() {
    if (!scrollRect_ || !contentSizeFitter_) return;
    // With a threshold of 600 and a difference of 40, content of 700 scrolls and the view gets 560
    // on the axis; content of exactly 600 does not scroll.
    const bool scrolls = GetNode().Size()[Index(axis_)] > scrollSizeThreshold_;
    scrollRect_->SetVertical(scrolls);
    contentSizeFitter_->SetEnabled(!scrolls);
    if (!scrolls) return;
    Vec2 size = scrollRect_->GetNode().SizeDelta();
    size[Index(axis_)] = scrollSizeThreshold_ - scrollSizeDifference_;
    scrollRect_->GetNode().SetSizeDelta(size);
}

}  // namespace Vantor
