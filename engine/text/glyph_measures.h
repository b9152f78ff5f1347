#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/platform/images.h"

namespace Engine {

/// What the font measures of the baked characters, for a build that has no typeface to ask: the content build writes
/// it beside the glyph atlas, from the same face.
struct GlyphMeasures {
    static constexpr std::string_view kResource = "text/measures.txt";

    FontMetrics metrics;
    std::unordered_map<char32_t, float> advances;
    /// Only the pairs that the face kerns.
    std::map<std::pair<char32_t, char32_t>, float> kerning;

    static GlyphMeasures Make(IGlyphs& typeface, std::u32string_view characters);
    std::string Write() const;
    /// Throws, naming the line, on anything but what `Write` gives.
    static GlyphMeasures Read(std::string_view text);
};

}  // namespace Engine
