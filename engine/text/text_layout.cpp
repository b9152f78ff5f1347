/*
 * Sets text in a box, draws it, and finds links and caret positions in it. Build runs Shape,
 * Shrink and Place in that order: Shape reads the letters, advances and possible breaks once,
 * Shrink tries font sizes by having BreakLines redo the lines, and Place turns the result into
 * positions. Advances and line widths stay in ems, so another size needs no new shaping. Drawing
 * and the point and caret queries read what Place left, so they need a Build first.
 */
#include "engine/text/text_layout.h"

#include <cmath>

#include "engine/text/line_breaks.h"
#include "engine/text/markup.h"

namespace Engine {
namespace {

constexpr float kLineHeight = 1.15f;
// Text given exactly its preferred width must not wrap over a rounding error.
constexpr float kSlack = 0.01f;

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\n';
}

// Relies on both enums counting 0, 1, 2 from the left or top, which gives 0, 0.5 and 1 of the
// spare room.
template <typename Align>
float FractionOf(Align align) {
    return static_cast<float>(align) / 2;
}

}  // namespace

void TextLayout::Build(Font& font, std::string_view text, const TextStyle& style, const Rect& box) {
    Shape(font, text, style);
    fits_ = Shrink(style, box.Size());
    Place(style, box);
}

Vec2 TextLayout::PreferredSize(Font& font, std::string_view text, const TextStyle& style, float width) {
    // One layout serves all calls to reuse its memory, so calls must not overlap. Nothing is
    // placed, and the style's smallest size plays no part.
    static TextLayout scratch;
    scratch.Shape(font, text, style);
    scratch.BreakLines(style, style.size, width);
    return scratch.size_;
}

void TextLayout::Shape(Font& font, std::string_view text, const TextStyle& style) {
    font_ = &font;
    textLength_ = text.size();
    ReadLetters(text, style, letters_, links_);
    for (size_t i = 0; i < letters_.size(); ++i) {
        Letter& letter = letters_[i];
        // A line feed keeps the advance of 0 that its letter starts with, and the font is not
        // asked about it.
        if (letter.character == '\n') continue;
        const float kerning = i + 1 < letters_.size() ? font.Kerning(letter.character, letters_[i + 1].character) : 0;
        letter.advance = (font.Advance(letter.character) + kerning) * letter.scale;
    }
    characters_.clear();
    for (const Letter& letter : letters_) characters_.push_back(letter.character);
    FindLineBreaks(characters_, font.Language(), breaks_);
}

void TextLayout::BreakLines(const TextStyle& style, float fontSize, float width) {
    // The limit is in ems, like the advances: a width of 480 at size 48 leaves 10, plus the slack.
    const float limit = style.wrap ? (width + kSlack) / fontSize : kUnbounded;
    lines_.clear();
    Line line;
    std::optional<Line> upToBreak;
    float pen = 0;
    const auto finish = [&](Line finished) {
        lines_.push_back(finished);
        // The next line starts where the finished one ended, so letters already measured past the
        // break are gone over again.
        line = {finished.end, finished.end};
        upToBreak.reset();
        pen = 0;
    };
    while (line.end < letters_.size()) {
        const Letter& letter = letters_[line.end];
        // A word longer than the line stands out of it whole: the caller shrinks the text or finds it too long.
        if (!IsBlank(letter.character) && pen + letter.advance > limit && upToBreak) {
            finish(*upToBreak);
            continue;
        }
        pen += letter.advance;
        if (!IsBlank(letter.character)) line.width = pen;
        // The first letter sets the scale outright, so a line of small letters only is also lower.
        // The default of 1 remains for an empty line.
        line.scale = line.end == line.begin ? letter.scale : std::max(line.scale, letter.scale);
        const LineBreak after = breaks_[line.end];
        ++line.end;
        // The last letter ends the text, where a line ends only after a line feed.
        if (after == LineBreak::Must && (line.end < letters_.size() || letter.character == '\n')) {
            finish(line);
        } else if (after == LineBreak::Allow) {
            upToBreak = line;
        }
    }
    // There is at least one line, even for empty text or after a final line feed. This gives the
    // caret a place and keeps lines_.back() valid.
    lines_.push_back(line);

    fontSize_ = fontSize;
    size_ = {0, 0};
    for (const Line& each : lines_) {
        size_.x = std::max(size_.x, each.width * fontSize);
        // Spacing counts between lines and not after the last: two lines of size 48 with a spacing
        // of 1.5 take 55.2 * 1.5 + 55.2 = 138.
        size_.y += each.scale * fontSize * kLineHeight * (&each == &lines_.back() ? 1 : style.lineSpacing);
    }
}

bool TextLayout::Shrink(const TextStyle& style, Vec2 room) {
    // Each try overwrites the lines, the font size and the measured size, so the last call must be
    // for the size that is kept.
    const auto fitsAt = [&](float fontSize) {
        BreakLines(style, fontSize, room.x);
        return size_.x <= room.x + kSlack && size_.y <= room.y + kSlack;
    };
    if (fitsAt(style.size)) return true;
    if (style.minSize <= 0 || style.minSize >= style.size) return false;
    float small = style.minSize;
    // Halves the range until it is within a hundredth of the full size. From 48 down to 24 it
    // tries 36 first and stops after six halvings. `small` is either a size that fitted or the
    // minimum, which is still untested.
    for (float large = style.size; large - small > style.size / 100;) {
        const float middle = (small + large) / 2;
        (fitsAt(middle) ? small : large) = middle;
    }
    return fitsAt(small);
}

// Capitals and digits sit in the middle of their line, which is what looks centred on a button.
void TextLayout::Place(const TextStyle& style, const Rect& box) {
    // Spare room may be negative: text too tall for its box stands out equally above and below
    // when centred.
    float top = box.max.y - (box.Height() - size_.y) * FractionOf(style.vertical);
    for (Line& line : lines_) {
        const Vec2 size = Vec2(line.width, line.scale * kLineHeight) * fontSize_;
        const float left = box.min.x + (box.Width() - size.x) * FractionOf(style.horizontal);
        line.area = {{left, top - size.y}, {left + size.x, top}};
        Vec2 pen(left, line.area.Center().y - font_->Metrics().capHeight * line.scale * fontSize_ / 2);
        for (size_t i = line.begin; i < line.end; ++i) {
            letters_[i].pen = pen;
            pen.x += letters_[i].advance * fontSize_;
        }
        // The spacing moves only the next line, in step with the height that BreakLines summed.
        top -= size.y * style.lineSpacing;
    }
}

void TextLayout::Draw(Drawing& drawing, const Affine& toViewport, const TextPaint& paint, float opacity) const {
    // What lies under the letters shows through them as they fade, so it fades sooner.
    const float alpha = paint.color.a * opacity;
    // The square makes the fade quicker: at half opacity an opaque outline is down to a quarter.
    const auto under = [alpha](const Color& color) { return color.WithAlpha(color.a * alpha * alpha); };
    const float outline = std::min(paint.outlineWidth, Font::kReach * 0.9f);
    if (paint.shadowOffset != Vec2(0)) {
        const Affine shifted = toViewport * Affine{.origin = paint.shadowOffset * fontSize_};
        // The shadow grows by the outline's width, so it matches the outlined shape.
        DrawLayer(drawing, shifted, under(paint.shadowColor), outline, false);
    }
    if (outline > 0) DrawLayer(drawing, toViewport, under(paint.outlineColor), outline, false);
    DrawLayer(drawing, toViewport, paint.color.WithAlpha(alpha), 0, true);
}

void TextLayout::DrawLayer(Drawing& drawing, const Affine& toViewport, const Color& color, float grow,
                           bool useMarkup) const {
    // The root of the area scale: a transform that doubles both axes has determinant 4 and gives
    // 2.
    const float pixelsPerUnit = std::sqrt(std::abs(toViewport.Determinant()));
    if (color.a <= 0 || pixelsPerUnit <= 0) return;
    for (const Letter& letter : letters_) {
        const float em = fontSize_ * letter.scale;
        const Color ink = useMarkup && letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        // Comes before the blank check, so the rule runs on under spaces.
        if (letter.underline && useMarkup) {
            const Rect rule{letter.pen - Vec2(0, 0.17f * em),
                            letter.pen + Vec2(letter.advance * fontSize_, -0.09f * em)};
            drawing.Add(Quad::Of(rule, toViewport, TextureId::None, {}, ink));
        }
        if (IsBlank(letter.character)) continue;
        // Looked up on first drawing and kept until the letters are read again, so the font must
        // leave the picture in place.
        if (!letter.picture) letter.picture = &font_->PictureOf(letter.character);
        const auto& [texture, area, uv] = *letter.picture;
        Quad quad = Quad::Of({letter.pen + area.min * em, letter.pen + area.max * em}, toViewport, texture, uv, ink);
        quad.sharpness = 2 * Font::kReach * em * pixelsPerUnit;
        // Tiny text has no room for a whole outline: the field's rim must stay clear, or its square would show.
        quad.edge = std::max(0.5f - grow / (2 * Font::kReach), 0.5f / quad.sharpness);
        drawing.Add(quad);
    }
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const Line& line : lines_) {
        if (!line.area.Contains(point)) continue;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Letter& letter = letters_[i];
            if (letter.link >= 0 && point.x >= letter.pen.x && point.x <= letter.pen.x + letter.advance * fontSize_) {
                return links_[letter.link];
            }
        }
    }
    return std::nullopt;
}

Rect TextLayout::CaretAt(size_t offset) const {
    Rect caret;
    for (const Line& line : lines_) {
        caret = {line.area.min, {line.area.min.x, line.area.max.y}};
        for (size_t i = line.begin; i < line.end; ++i) {
            // An offset inside a tag finds the letter after the tag. One past the last letter runs
            // through both loops and leaves the caret at the end of the last line.
            if (letters_[i].offset >= offset) return caret;
            caret.min.x = caret.max.x += letters_[i].advance * fontSize_;
        }
    }
    return caret;
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    for (const Line& line : lines_) {
        const bool isLast = &line == &lines_.back();
        // Lines run downwards, so testing the lower edge is enough: a point above the text takes
        // the first line, one below it the last.
        if (point.y < line.area.min.y && !isLast) continue;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Letter& letter = letters_[i];
            // The place after this letter already belongs to the next line, so a point far to the
            // right gets the offset before it.
            const bool endsLine = i + 1 == line.end && !isLast;
            if (endsLine || point.x < letter.pen.x + letter.advance * fontSize_ / 2) return letter.offset;
        }
    }
    return textLength_;
}

}  // namespace Engine
