#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/i_painter.h"
#include "engine/platform/native/texel_coverage.h"

namespace Engine {

class ImageCodec;

/// An OpenGL ES 2 context, and the window behind it if there is one.
class IGlSurface {
public:
    virtual ~IGlSurface() = default;
    virtual void MakeCurrent() = 0;
    virtual bool HasWindow() const = 0;
    /// The viewport's lower left corner in the window, in pixels.
    virtual PixelSize ViewportOrigin() const = 0;
    virtual void SwapBuffers() = 0;
};

/// Touches OpenGL only while painting, so a run that never paints needs no context and decodes no atlas.
/// What it put on the graphics card goes with the surface's context.
///
/// Each draw call takes one texture, since a shader that chose among several would sample them all for every pixel on
/// a software renderer. Quads whose every pixel comes out opaque are painted without blending, which spares reading
/// what lies under them, and what opaque rectangles painted after it hide is not painted at all. A large quad is
/// painted in pieces: none where its texels are all clear or where it is hidden, and without blending where its texels
/// are all opaque.
class GlPainter final : public IPainter {
public:
    GlPainter(IGlSurface& surface, const ImageCodec& codec);
    ~GlPainter() override;

    TextureId CreateTexture(Bitmap bitmap) override;
    TextureId LoadTexture(const std::filesystem::path& file, int halvings, bool mipmaps) override;
    void UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) override;
    void DestroyTexture(TextureId texture) override;
    void Present(const Drawing& drawing) override;
    Bitmap Capture(const Drawing& drawing) override;
    float Overdraw() const override { return overdraw_; }

    /// The graphics device's name.
    std::string Renderer();

private:
    struct Patch {
        PixelSize at;
        Bitmap bitmap;
    };
    /// Holds what has yet to reach the card.
    struct Texture {
        unsigned name = 0;
        std::filesystem::path file{};
        int halvings = 0;
        bool mipmaps = true;
        Bitmap bitmap{};
        std::vector<Patch> patches{};
        bool mipmapped = false;    // as it turned out on the card
        TexelCoverage coverage{};  // unknown with mipmaps, which blend each pixel with its neighbours
    };
    class Pipeline;

    Texture& Find(TextureId texture) { return textures_.at(static_cast<size_t>(texture) - 1); }
    void Prepare(const Drawing& drawing);
    void Upload(Texture& texture);
    void Paint(const Drawing& drawing, PixelSize origin);
    void Bind(int unit, TextureId texture);
    void Classify(const Drawing& drawing);
    void Cut(const Drawing& drawing);
    /// Painted quads in a row that one draw call paints.
    struct Run {
        int slot = -1;
        bool distanceField = false;
        bool tinted = true;
        Cover cover = Cover::Blends;
        uint32_t first = 0;
        uint32_t count = 0;

        bool SameKind(const Run& other) const {
            return slot == other.slot && distanceField == other.distanceField && tinted == other.tinted &&
                   cover == other.cover;
        }
    };
    void FindRuns();
    void PaintRun(const Drawing& drawing, const Drawing::Batch& batch, const Run& run);
    bool IsOpaque(const Drawing& drawing, const Drawing::Batch& batch, uint32_t quad);

    IGlSurface& surface_;
    const ImageCodec& codec_;
    std::vector<Texture> textures_;
    std::vector<unsigned> discarded_;
    std::unique_ptr<Pipeline> pipeline_;
    std::vector<Cover> covers_;  // of each quad of the drawing being painted
    // What is painted of it, batch by batch: its quads, or the pieces of those that are cut.
    std::vector<Drawing::Vertex> painted_;
    std::vector<Cover> paintedCovers_;
    std::vector<uint32_t> batchEnds_;
    std::vector<Run> runs_;
    std::vector<uint32_t> batchRuns_;  // where each batch's runs end
    PixelCover cover_;                 // of what is painted after the quad at hand
    // The pieces of each quad, cut from the front to the back.
    std::vector<Drawing::Vertex> backPieces_;
    std::vector<Cover> backCovers_;
    std::vector<std::pair<uint32_t, uint32_t>> quadPieces_;  // first and end in those
    float overdraw_ = 0;
};

}  // namespace Engine
