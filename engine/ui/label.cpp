/*
 * Sets text in a node's rectangle and draws it, laying it out only when something it depends on
 * has changed. Changes mark the layout stale, and Layout rebuilds it when Draw, LinkAt or another
 * caller next asks. A new text or style goes through Invalidate, which also has the nodes around
 * it laid out again, because the preferred size may differ.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/text/numbers.h"
#include "shared/log.h"

namespace Engine {

Label::Label() {
    SetTakesTouches(false);
    style_.minSize = kLeastSize;
}

void Label::SetText(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    Invalidate();
}

void Label::SetNumber(std::int64_t number) {
    SetText(FormatNumber(number, GetScene().Service<Font>().Language()));
}

void Label::SetStyle(const TextStyle& style) {
    style_ = style;
    OnMembersChanged();
}

void Label::SetScroll(float scroll) {
    // Scrolling moves the text but not the size it asks for, so the node's layout is left alone.
    if (std::exchange(scroll_, scroll) != scroll) stale_ = true;
}

void Label::OnMembersChanged() {
    if (text_ != seenText_ || style_ != seenStyle_) Invalidate();
}

void Label::Invalidate() {
    // Noted here for every route, so that an OnMembersChanged after SetText does not invalidate a
    // second time.
    seenText_ = text_;
    seenStyle_ = style_;
    stale_ = true;
    GetNode().MarkLayoutDirty();
}

std::optional<float> Label::PreferredSize(Axis axis) const {
    // The width is asked for on one unbroken line, the height at the node's present width, which
    // must therefore be settled first.
    const float width = axis == Axis::X ? TextLayout::kUnbounded : GetNode().Size().x;
    const Vec2 size = TextLayout::PreferredSize(GetScene().Service<Font>(), text_, style_, width);
    // With a little to spare, so that rounding never makes the text wrap in the very room that it asked for.
    return std::ceil(size[Index(axis)] + 0.1f);
}

const TextLayout& Label::Layout() {
    if (stale_) {
        TextStyle style = style_;
        // A label of size 20 with a minSize of 34 gets 20 for both, so the least never exceeds the
        // full size.
        style.minSize = std::min(style.minSize, style.size);
        // Opposite insets move the box without resizing it: a scroll of 30 turns 0 to 200 into -30
        // to 170.
        layout_.Build(GetScene().Service<Font>(), text_, style,
                      Insets{-scroll_, 0, scroll_, 0}.Shrink(GetNode().LocalRect()));
        stale_ = false;
        // Before the node has its size there is nothing to fit in.
        if (!layout_.Fits() && GetNode().Size() != Vec2(0) && toldTooLong_ != text_) {
            toldTooLong_ = text_;
            Jastrel::Shared::Log::Warning(fmt::format("The text \"{}\" of {} does not fit its box even at {}", text_,
                                                      GetNode().Path(), layout_.FontSize()));
        }
    }
    return layout_;
}

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) {
    const auto toLocal = GetNode().LocalToWorld().Inverse();
    // A node scaled to nothing has no inverse, and so no link.
    return toLocal ? Layout().LinkAt(toLocal->Apply(worldPoint)) : std::nullopt;
}

void Label::Draw(const DrawTarget& target) {
    if (text_.empty()) return;
    TextPaint paint;
    // The alpha is left out of the colours and handed to the layout's Draw by itself, so that
    // letters, outline and shadow share one fade.
    paint.color = target.tint.WithAlpha(1);
    if (outline_.a > 0) {
        paint.outlineWidth = outlineWidth_;
        paint.outlineColor = paint.shadowColor = outline_ * target.shade.WithAlpha(1);
        paint.shadowOffset = {0, -drop_};
    }
    Layout().Draw(target.drawing, target.localToScreen, paint, target.tint.a);
}

void Label::Members(MemberVisitor& member) {
    member("text", text_);
    member("size", style_.size);
    member("minSize", style_.minSize);
    member("align", style_.horizontal, {"left", "center", "right"});
    member("valign", style_.vertical, {"top", "middle", "bottom"});
    member("wrap", style_.wrap);
    member("markup", style_.markup);
    member("lineSpacing", style_.lineSpacing);
    member("outline", outline_);
    member("outlineWidth", outlineWidth_);
    member("drop", drop_);
    Graphic::Members(member);
}

}  // namespace Engine
