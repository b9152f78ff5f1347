#pragma once

#include "engine/platform/images.h"

namespace Engine {

class ImageCodec final : public IImageCodec {
public:
    Bitmap Decode(std::string_view bytes) const override { return DecodeHalved(bytes, 0); }
    Bitmap DecodeHalved(std::string_view bytes, int halvings) const override;
    std::string EncodePng(const Bitmap& bitmap) const override;
    std::string EncodeJpeg(const Bitmap& bitmap, int quality) const override;
};

}  // namespace Engine
