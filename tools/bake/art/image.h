#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Bake {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows from the top, with straight (not premultiplied) alpha.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    static Image LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int y) { return pixels_[Offset(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[Offset(x, y)]; }

    /// Without its empty margins. Opposite sides lose the same amount, so the centre stays the centre.
    Image Trimmed() const;

    /// With the outermost pixels repeated `margin` times, so that filtering at the edge of a tile sees the tile.
    Image Extruded(int margin) const;

    void Paste(const Image& image, int left, int top);

private:
    std::size_t Offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace Bake
