#pragma once

#include "engine/platform/drawing.h"

namespace Engine {

/// The painter's one shader, cut down to whether its quads have a texture (all of them the same one, so that no pixel
/// chooses among several) and whether it has a mask.
class GlShader {
public:
    enum Attribute { kPosition, kUv, kColor, kStyle };
    static constexpr int kTextureUnit = 0;
    static constexpr int kMaskUnit = 1;

    GlShader(bool textured, bool masked);
    void Use(PixelSize viewport, const std::optional<AlphaMask>& mask) const;

private:
    unsigned program_ = 0;
    int viewport_ = -1;
    int maskArea_ = -1;
    int maskUv_ = -1;
    int maskHole_ = -1;
};

}  // namespace Engine
