#pragma once

#include "engine/platform/drawing.h"

namespace Engine {

/// The painter's one shader, cut down to what its quads need, so that no pixel pays for a choice: whether they have a
/// texture (all of them the same one) with mipmaps or without, whether it is a distance field, whether a mask
/// applies, and whether their colour tints the texture or is plain white.
class GlShader {
public:
    enum Attribute { kPosition, kUv, kColor, kStyle };
    static constexpr int kTextureUnit = 0;
    static constexpr int kMaskUnit = 1;

    struct Kind {
        bool textured = false;
        bool mipmapped = false;
        bool distanceField = false;
        bool masked = false;
        bool tinted = true;
    };

    explicit GlShader(const Kind& kind);
    void Use(PixelSize viewport, const std::optional<AlphaMask>& mask) const;

private:
    unsigned program_ = 0;
    int viewport_ = -1;
    int maskArea_ = -1;
    int maskUv_ = -1;
    int maskHole_ = -1;
};

}  // namespace Engine
