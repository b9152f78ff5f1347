#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/platform/drawing.h"

namespace Engine {

/// Where a texture's pixels are fully opaque and where anything of them shows, row by row.
class TexelCoverage {
public:
    /// Rows of RGBA pixels, `width` wide, below those added before.
    void AddRows(const uint8_t* pixels, int width, int rows);
    /// Forgets everything, as for a texture whose mipmaps blend each pixel with its neighbours.
    void Clear() { *this = {}; }
    bool Known() const { return !opaque_.empty(); }
    PixelSize Size() const { return {width_, static_cast<int>(opaque_.size())}; }

    /// The texels that bilinear filtering reaches from that part of the texture (uv from 0 to 1), first and last.
    std::pair<PixelSize, PixelSize> Reached(Vec2 uvLow, Vec2 uvHigh) const;
    // Of the texels from `first` to `last`, both included. Unknown rows are neither opaque nor clear.
    bool AllOpaque(PixelSize first, PixelSize last) const;
    bool AnyVisible(PixelSize first, PixelSize last) const;
    /// Of the texels of row `y` from column `first` to `last`, the first and last column of those that show, if any.
    /// Unknown rows show everywhere.
    std::optional<std::pair<int, int>> VisibleIn(int y, int first, int last) const;

private:
    using Runs = std::vector<std::pair<uint16_t, uint16_t>>;  // [first, end) columns

    int width_ = 0;
    std::vector<Runs> opaque_;
    std::vector<Runs> visible_;
};

/// How a quad's pixels come out.
enum class Cover : uint8_t { Blends, Opaque, Hidden };

/// The pixels of a picture that opaque rectangles paint over, one bit each, so that what lies wholly under them need
/// not be painted. A pixel is painted by a rectangle when its centre lies inside it; both tests keep a margin from the
/// edges for the renderer's rounding of corners to a fraction of a pixel.
class PixelCover {
public:
    void Reset(PixelSize size);
    /// Marks the pixels that the opaque rectangle paints.
    void Add(const Rect& area);
    /// Whether every pixel that anything inside the area could paint is marked.
    bool Hides(const Rect& area) const;
    /// Whether any pixel that anything inside the area could paint is marked.
    bool Meets(const Rect& area) const;
    /// The marks of the rows and words around the area, every one that the two tests above could read for any part of
    /// it, to tell whether they would answer the same another time.
    void Around(const Rect& area, std::vector<uint64_t>& marks) const;

private:
    // First and last pixel, on one axis, whose centre lies between `low` and `high`: inside by the margin, or within
    // it.
    static std::pair<int, int> Inside(float low, float high, int size);
    static std::pair<int, int> Touched(float low, float high, int size);

    PixelSize size_{0};
    Rect marked_{};  // around all that is marked
    int words_ = 0;  // a row's
    std::vector<uint64_t> bits_;
};

/// Cuts a large upright quad into pieces along a grid of `cell` pixels from the picture's top left, leaving out those
/// whose texels are all clear or that what is painted after it hides (`over`, which may be null), and telling which
/// are opaque, so that a software renderer shades only what shows and paints without blending what hides what lies
/// below. Pieces in a row that come out the same are joined. Each piece samples the texture as the whole quad did.
/// Appends nothing for a quad of which nothing shows, and returns false, having appended nothing, for one that it does
/// not cut.
bool CutByCoverage(std::span<const Drawing::Vertex> corners, const TexelCoverage& texels, bool mayBeOpaque,
                   const Rect& clip, int pictureHeight, float cell, const PixelCover* over,
                   std::vector<Drawing::Vertex>& pieces, std::vector<Cover>& covers);

}  // namespace Engine
