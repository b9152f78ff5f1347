#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/i_painter.h"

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
class GlPainter final : public IPainter {
public:
    /// A software renderer samples every texture of a shader for every pixel, while its draw calls cost next to
    /// nothing, so by default it is given one texture at a time.
    enum class Batches { SplitForSoftware, Whole };

    GlPainter(IGlSurface& surface, const ImageCodec& codec, Batches batches = Batches::SplitForSoftware);
    ~GlPainter() override;

    TextureId CreateTexture(Bitmap bitmap) override;
    TextureId LoadTexture(const std::filesystem::path& file, int halvings, bool mipmaps) override;
    void UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) override;
    void DestroyTexture(TextureId texture) override;
    void Present(const Drawing& drawing) override;
    Bitmap Capture(const Drawing& drawing) override;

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
    };
    class Pipeline;

    Texture& Find(TextureId texture) { return textures_.at(static_cast<size_t>(texture) - 1); }
    void Prepare(const Drawing& drawing);
    void Upload(Texture& texture);
    void Paint(const Drawing& drawing, PixelSize origin);
    void Bind(int unit, TextureId texture);
    void PaintBatch(const Drawing& drawing, const Drawing::Batch& batch);

    IGlSurface& surface_;
    const ImageCodec& codec_;
    Batches batches_;
    std::vector<Texture> textures_;
    std::vector<unsigned> discarded_;
    std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace Engine
