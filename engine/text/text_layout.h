#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/drawing.h"
#include "engine/text/font.h"
#include "engine/text/line_breaks.h"

namespace Engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What decides where the letters go.
struct TextStyle {
    float size = 48;    // of an em, in the box's units
    float minSize = 0;  // above 0, the text shrinks as far as this to fit its box
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    /// <color=#rrggbb>, <size=40>, <size=80%>, <link=id> and <u>, each with its closing tag, and <br>.
    /// <b> and <i> change nothing; any other tag is shown as written. Turn it off for what players typed.
    bool markup = true;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// How the letters look; changing it needs no new layout. Lengths are in ems, so they shrink with the text.
struct TextPaint {
    Color color;
    float outlineWidth = 0;  // about 0.09 looks right; at most Font::kReach
    Color outlineColor = Color::Hex(0x2b2350);
    Vec2 shadowOffset{0};  // y upwards; zero is no shadow
    Color shadowColor = Color::Hex(0x2b2350);
};

/// A text set in a box. Positions are in the box's units, y upwards. Keep one per label: it reuses its memory.
class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    /// `text` is UTF-8; bad bytes show as a replacement mark. The font must outlive the layout.
    void Build(Font& font, std::string_view text, const TextStyle& style, const Rect& box);
    /// The room that the text wants at its full size, wrapped (if the style wraps) at `width`.
    static Vec2 PreferredSize(Font& font, std::string_view text, const TextStyle& style, float width = kUnbounded);

    /// `opacity` fades letters, outline and shadow alike.
    void Draw(Drawing& drawing, const Affine& toViewport, const TextPaint& paint, float opacity = 1) const;

    Vec2 Size() const { return size_; }
    /// After shrinking.
    float FontSize() const { return fontSize_; }
    /// Whether the text lies inside its box, at the least down to its smallest size. Words are never broken: a word
    /// that is too long even then stands out of the box.
    bool Fits() const { return fits_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    /// The id of the link under the point.
    std::optional<std::string> LinkAt(Vec2 point) const;
    /// The caret before the character that starts at byte `offset`: a line's height, and no width.
    Rect CaretAt(size_t offset) const;
    /// The byte offset of the caret position nearest to the point.
    size_t OffsetAt(Vec2 point) const;

    /// One character of the text, with what the markup said about it.
    struct Letter {
        char32_t character = 0;
        uint32_t offset = 0;
        float scale = 1;  // of the font size
        std::optional<Color> color{};
        int link = -1;
        bool underline = false;
        float advance = 0;  // ems of the font size, with the kerning towards the next letter
        Vec2 pen{0};
        mutable const Font::Picture* picture = nullptr;
    };

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;  // ems, without trailing spaces
        float scale = 1;  // of its largest letter
        Rect area{};
    };

    void Shape(Font& font, std::string_view text, const TextStyle& style);
    /// Never splits a word: one that is wider than `width` makes its line wider.
    void BreakLines(const TextStyle& style, float fontSize, float width);
    /// Whether it fits in the end.
    bool Shrink(const TextStyle& style, Vec2 room);
    void Place(const TextStyle& style, const Rect& box);
    void DrawLayer(Drawing& drawing, const Affine& toViewport, const Color& color, float grow, bool useMarkup) const;

    Font* font_ = nullptr;
    std::vector<Letter> letters_;
    std::u32string characters_;
    std::vector<LineBreak> breaks_;  // after each letter
    std::vector<Line> lines_;
    std::vector<std::string> links_;
    size_t textLength_ = 0;
    float fontSize_ = 0;
    Vec2 size_{0};
    bool fits_ = true;
};

}  // namespace Engine
