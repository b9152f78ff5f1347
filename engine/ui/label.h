#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

/// Text in the node's rectangle, which wraps between words and then shrinks to fit. It takes no touches unless told
/// to. Outside a canvas it is a label in the world: give its node a scale of 0.01.
class Label : public Graphic, public ILayoutSource {
public:
    /// The smallest that the game's texts shrink to, and the default `minSize`, in units of the 1080-wide layout: 14
    /// pixels on a phone 450 wide, the least that reads at arm's length. A text that does not fit even so stands out
    /// of its box whole, and is logged: its box or its words must change.
    static constexpr float kLeastSize = 34;

    Label();

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    /// The number as the font's language writes it: "13,000", "13.000", "13 000".
    void SetNumber(std::int64_t number);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return style_.size; }
    /// A transparent colour is no outline.
    Color Outline() const { return outline_; }
    void SetOutline(Color color) { outline_ = color; }
    /// Shifts the text to the left inside the node, as a text input does to keep its caret in view.
    float Scroll() const { return scroll_; }
    void SetScroll(float scroll);

    /// On one line, and wrapped at the node's width; both at the full font size.
    float PreferredWidth() const { return *PreferredSize(Axis::X); }
    float PreferredHeight() const { return *PreferredSize(Axis::Y); }
    std::optional<float> PreferredSize(Axis axis) const override;
    /// The id of the <link> under a world point.
    std::optional<std::string> LinkAt(Vec2 worldPoint);
    /// The text as it is set now, in the node's units.
    const TextLayout& Layout();

    void Draw(const DrawTarget& target) override;
    void Members(MemberVisitor& member) override;
    void OnMembersChanged() override;

private:
    void OnRectChanged() override { stale_ = true; }
    void Invalidate();

    std::string text_;
    TextStyle style_;
    Color outline_{0, 0, 0, 0};
    float outlineWidth_ = 0.09f;  // ems
    float drop_ = 0.04f;          // how far the outline hangs below the letters, in ems

    float scroll_ = 0;
    TextLayout layout_;
    bool stale_ = true;
    /// What the last Invalidate saw, so that an animated colour does not set the text again.
    std::string seenText_;
    TextStyle seenStyle_;
    /// Logged once for each text that is too long.
    std::string toldTooLong_;
};

}  // namespace Engine
