#pragma once

#include "engine/platform/drawing.h"

namespace Engine {

/// The painter's one shader, cut down to the number of textures in a batch and to whether it has a mask.
class GlShader {
public:
    enum Attribute { kPosition, kUv, kColor, kStyle };
    static constexpr int kMaskUnit = Drawing::kTextureSlots;

    GlShader(int textureCount, bool masked);
    void Use(PixelSize viewport, const std::optional<AlphaMask>& mask) const;

private:
    unsigned program_ = 0;
    int viewport_ = -1;
    int maskArea_ = -1;
    int maskUv_ = -1;
    int maskHole_ = -1;
};

}  // namespace Engine
