#pragma once

#include <filesystem>

#include "engine/platform/drawing.h"
#include "engine/platform/images.h"

namespace Engine {

class IPainter {
public:
    virtual ~IPainter() = default;

    /// RGBA bitmaps are premultiplied and mipmapped here; one-channel bitmaps are distance fields and stay as they are.
    virtual TextureId CreateTexture(Bitmap bitmap) = 0;
    /// Throws if the file is missing. It is decoded when first painted, which throws if it is corrupt. Each halving
    /// averages two by two pixels into one, for a screen that would show no more of them. Mipmaps cost a third more,
    /// and only pay where the texture is drawn at half its size or less.
    virtual TextureId LoadTexture(const std::filesystem::path& file, int halvings, bool mipmaps) = 0;
    /// Overwrites part of a one-channel texture; (x, y) is the patch's top left.
    virtual void UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) = 0;
    /// Quads that still name the texture paint nothing.
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Shows the drawing in the window, repainting only what changed since the last one shown, or `whole` of it.
    virtual void Present(const Drawing& drawing, bool whole) = 0;
    /// Paints the drawing off screen and reads it back.
    virtual Bitmap Capture(const Drawing& drawing) = 0;
    /// Of the last drawing painted, the area of its quads that was painted, over the whole picture's: 1 is as if each
    /// pixel were painted once. What a quad in front hides entirely need not be painted.
    virtual float Overdraw() const = 0;
    /// Of the last drawing presented, the share of the picture that was painted again: 1 where all of it was, 0 where
    /// nothing had changed.
    virtual float Repainted() const = 0;
};

}  // namespace Engine
