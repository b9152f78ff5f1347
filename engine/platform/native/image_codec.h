#pragma once

#include <functional>

#include "engine/platform/images.h"

namespace Engine {

/// A few rows of a decoded picture, top first.
struct PictureBand {
    int width = 0;  // of the whole picture, as are the rows
    int height = 0;
    int firstRow = 0;
    int rows = 0;
    uint8_t* pixels = nullptr;  // RGBA with straight alpha; the receiver may change them
};

class ImageCodec final : public IImageCodec {
public:
    Bitmap Decode(std::string_view bytes) const override { return DecodeHalved(bytes, 0); }
    Bitmap DecodeHalved(std::string_view bytes, int halvings) const override;
    /// The same picture a band at a time, so that a large one need never be whole in memory. Each band goes to
    /// `receive` before the next is read; a JPEG or an interlaced PNG comes whole in one.
    void DecodeBands(std::string_view bytes, int halvings,
                     const std::function<void(const PictureBand&)>& receive) const;
    std::string EncodePng(const Bitmap& bitmap) const override;
    std::string EncodeJpeg(const Bitmap& bitmap, int quality) const override;
};

}  // namespace Engine
