/*
 * Collects a typeface's metrics, advances and kerning, and carries them through a text of one
 * record per line. `Make` asks the typeface, `Write` prints the records, and `Read` tells them
 * apart by their first field and number of fields. A new or changed record therefore has to be
 * changed in both `Write` and `Read`.
 */
#include "engine/text/glyph_measures.h"

#include <stdexcept>

#include <fmt/format.h>

#include "shared/text.h"

namespace Engine {

GlyphMeasures GlyphMeasures::Make(IGlyphs& typeface, std::u32string_view characters) {
    GlyphMeasures measures{.metrics = typeface.Metrics()};
    for (const char32_t left : characters) {
        measures.advances[left] = typeface.Advance(left);
        // Every ordered pair is asked for, as left and right are not interchangeable: 300
        // characters mean 90,000 questions. Zeros are left out to keep the map small.
        for (const char32_t right : characters) {
            const float kerning = typeface.Kerning(left, right);
            if (kerning != 0) measures.kerning[{left, right}] = kerning;
        }
    }
    return measures;
}

// One line each: "m ascent descent capHeight", "a character advance", "k left right kerning"; characters as numbers.
std::string GlyphMeasures::Write() const {
    // Nine significant digits are enough to tell any two floats apart, so the values survive the
    // trip through text.
    std::string text = fmt::format("m {:.9g} {:.9g} {:.9g}\n", metrics.ascent, metrics.descent, metrics.capHeight);
    // An unordered map has no fixed order; sorting makes equal measures give equal text. The
    // kerning map is sorted already.
    std::map<char32_t, float> sorted(advances.begin(), advances.end());
    for (const auto& [character, advance] : sorted) {
        text += fmt::format("a {} {:.9g}\n", uint32_t{character}, advance);
    }
    for (const auto& [pair, kerning] : this->kerning) {
        text += fmt::format("k {} {} {:.9g}\n", uint32_t{pair.first}, uint32_t{pair.second}, kerning);
    }
    return text;
}

GlyphMeasures GlyphMeasures::Read(std::string_view text) {
    using namespace Jastrel::Shared;
    GlyphMeasures measures;
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        // Counted before empty lines are skipped, so that an error names the line's place in the
        // whole text.
        ++number;
        if (line.empty()) continue;
        const std::vector<std::string> fields = Split(line, ' ');
        const auto value = [&](std::size_t index) {
            const auto parsed = index < fields.size() ? ParseDouble(fields[index]) : std::nullopt;
            if (!parsed)
                throw std::runtime_error(fmt::format("Line {} of the glyph measures is not understood", number));
            return *parsed;
        };
        const auto character = [&](std::size_t index) { return static_cast<char32_t>(value(index)); };
        // The number of fields must match too, so a record with something extra at its end is
        // refused.
        if (fields[0] == "m" && fields.size() == 4) {
            measures.metrics = {static_cast<float>(value(1)), static_cast<float>(value(2)),
                                static_cast<float>(value(3))};
        } else if (fields[0] == "a" && fields.size() == 3) {
            measures.advances[character(1)] = static_cast<float>(value(2));
        } else if (fields[0] == "k" && fields.size() == 4) {
            measures.kerning[{character(1), character(2)}] = static_cast<float>(value(3));
        } else {
            throw std::runtime_error(fmt::format("Line {} of the glyph measures is not understood", number));
        }
    }
    return measures;
}

}  // namespace Engine
