#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/geometry.h"

namespace Engine {

/// Pixels in memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;  // 4 is RGBA with straight alpha; 1 is coverage or distance
    std::vector<uint8_t> pixels;

    /// The colour of an RGBA pixel; y counts from the top.
    Color At(int x, int y) const;
};

/// Safe to use on worker threads.
class IImageCodec {
public:
    virtual ~IImageCodec() = default;
    /// PNG or JPEG to RGBA. Throws on anything else, and on a corrupt or absurdly large image.
    virtual Bitmap Decode(std::string_view bytes) const = 0;
    // The same, with each halving averaging two by two pixels into one (an odd last row or column stands alone),
    // and without ever holding the whole picture twice.
    virtual Bitmap DecodeHalved(std::string_view bytes, int halvings) const = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
    virtual std::string EncodeJpeg(const Bitmap& bitmap, int quality) const = 0;
};

/// Lengths are in ems, upwards from the baseline.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;  // negative
    float capHeight = 0;
};

struct GlyphImage {
    Bitmap coverage;  // one channel; empty for a space
    int left = 0;     // pixels from the pen to the first column
    int top = 0;      // pixels from the baseline up to the first row
};

/// The game's typeface, with fallback faces behind it for the characters that it lacks.
class IGlyphs {
public:
    virtual ~IGlyphs() = default;
    virtual FontMetrics Metrics() = 0;
    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual GlyphImage Rasterize(char32_t character, int pixelsPerEm) = 0;
    /// Puts the face of that language's script, if it needs one, right behind the main face instead of another's.
    virtual void UseLanguage(std::string_view /*languageCode*/) {}
};

}  // namespace Engine
