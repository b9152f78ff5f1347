#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/geometry.h"

namespace Engine {

/// `None` paints as plain white.
enum class TextureId : uint32_t { None = 0 };

/// Four corners in order around the shape; repeat the last one for a triangle.
struct Quad {
    std::array<Vec2, 4> corners{};  // viewport pixels, y upwards
    std::array<Vec2, 4> uvs{};      // 0..1, (0, 0) is the texture's top left
    TextureId texture = TextureId::None;
    Color color;
    bool additive = false;
    /// Above 0, the texture is a distance field: alpha = (distance - edge) * sharpness + 0.5.
    float sharpness = 0;
    float edge = 0.5f;

    /// `area` (y upwards) put through `transform`, showing the part `uv` (min is its top left) the right way up.
    static Quad Of(const Rect& area, const Affine& transform, TextureId texture, const Rect& uv, const Color& color);
};

/// Multiplies alpha by a shape stretched over `area`, or cuts that shape out as a hole.
struct AlphaMask {
    Rect area;                            // viewport pixels
    TextureId texture = TextureId::None;  // None is the whole rectangle
    Rect uv{{0, 0}, {1, 1}};
    bool hole = false;

    bool operator==(const AlphaMask&) const = default;
};

/// One frame's picture: quads from back to front, gathered into as few draw calls as their order allows.
/// Changing texture or blending is free; a mask, or a clip that really cuts something, starts a new call.
/// Keep one and reuse it: it stops allocating once it has grown.
class Drawing {
public:
    static constexpr int kTextureSlots = 7;
    static constexpr uint32_t kMaxBatchQuads = 16384;  // what 16-bit indices reach

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;  // premultiplied; alpha 0 adds light
        float slot;
        float sharpness;
        float edge;

        bool operator==(const Vertex&) const = default;
    };

    /// One draw call.
    struct Batch {
        uint32_t firstQuad = 0;
        uint32_t quadCount = 0;
        Rect clip;
        std::optional<AlphaMask> mask;
        std::array<TextureId, kTextureSlots> textures{};
        int textureCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Starts an empty picture with no clip and no mask.
    void Begin(PixelSize size, const Color& background);
    // Both hold for the quads added from now on. The clip is in viewport pixels.
    void SetClip(const std::optional<Rect>& clip);
    void SetMask(const std::optional<AlphaMask>& mask) { mask_ = mask; }
    /// A quad that is transparent or out of sight costs nothing.
    void Add(const Quad& quad);

    PixelSize Size() const { return size_; }
    const Color& Background() const { return background_; }
    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const Batch> Batches() const { return batches_; }

    /// The same picture, painted the same way.
    bool operator==(const Drawing&) const = default;

private:
    bool CanJoin(const Batch& batch, const Rect& bounds) const;
    int SlotFor(TextureId texture, const Rect& bounds);

    PixelSize size_{0};
    Color background_;
    Rect clip_;
    std::optional<AlphaMask> mask_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace Engine
