#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/images.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

class FreeTypeGlyphs final : public IGlyphs {
public:
    /// Throws if the main typeface is not installed; a missing fallback is passed over.
    FreeTypeGlyphs();

    FontMetrics Metrics() override;
    float Advance(char32_t character) override;
    float Kerning(char32_t left, char32_t right) override;
    GlyphImage Rasterize(char32_t character, int pixelsPerEm) override;

private:
    /// The first face that has the character and its glyph there, or else the main face's "missing" glyph.
    std::pair<FT_FaceRec_*, unsigned> Find(char32_t character) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    std::vector<FT_FaceRec_*> faces_;  // freed with the library
};

}  // namespace Engine
