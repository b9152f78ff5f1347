#pragma once

#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/i_painter.h"
#include "engine/platform/native/texel_coverage.h"

namespace Engine {

class ImageCodec;

/// Whole pixels of a picture, from `min` up to `max` (not included), y upwards.
struct PixelBox {
    PixelSize min{0};
    PixelSize max{0};

    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    int64_t Area() const { return Empty() ? 0 : int64_t{max.x - min.x} * (max.y - min.y); }
    PixelBox Union(const PixelBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    PixelBox Intersection(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Meets(const Rect& area) const {
        return area.max.x > static_cast<float>(min.x) && area.min.x < static_cast<float>(max.x) &&
               area.max.y > static_cast<float>(min.y) && area.min.y < static_cast<float>(max.y);
    }
    bool operator==(const PixelBox&) const = default;
};

/// An OpenGL ES 2 context, and the window behind it if there is one.
class IGlSurface {
public:
    virtual ~IGlSurface() = default;
    virtual void MakeCurrent() = 0;
    virtual bool HasWindow() const = 0;
    /// The viewport's lower left corner in the window, in pixels.
    virtual PixelSize ViewportOrigin() const = 0;
    virtual void SwapBuffers() = 0;
    /// Shows a frame that changed the picture just shown only in `damage` (boxes of the window's pixels, from its
    /// lower left), where the window can be told so; else as `SwapBuffers`. Only a window that keeps its picture is
    /// asked to.
    virtual void SwapDamage(std::span<const PixelBox> /*damage*/) { SwapBuffers(); }
    /// Whether the framebuffer still holds the picture just shown after a swap, as it need not.
    virtual bool KeepsPicture() const { return false; }
    /// The framebuffer that shows in the window.
    virtual unsigned Framebuffer() const { return 0; }
    /// An OpenGL function beyond ES 2's, or null where the driver has none.
    virtual void* Function(const char* /*name*/) { return nullptr; }
};

/// Touches OpenGL only while painting, so a run that never paints needs no context and decodes no atlas.
/// What it put on the graphics card goes with the surface's context.
///
/// Each draw call takes one texture, since a shader that chose among several would sample them all for every pixel on
/// a software renderer. Quads whose every pixel comes out opaque are painted without blending, which spares reading
/// what lies under them, and what opaque rectangles painted after it hide is not painted at all. A large quad is
/// painted in pieces: none where its texels are all clear or where it is hidden, and without blending where its texels
/// are all opaque. A large quad that stays the same from one frame to the next is painted once into a texture at
/// the picture's own pixels, and from then on copied from it texel for texel: sampling the nearest texel costs a
/// software renderer less than filtering, and gives the same pixels. So are the quads that stay the same, a level's
/// board under the cars that move on it or a map under its pin, painted together once into a texture as large as the
/// picture, at the back of it: all of them but those where something that changes and lies under them could paint.
///
/// A frame that changes only part of the picture repaints only the pixels of what was added, removed or changed since
/// the last frame: in the window itself where it keeps its picture across a swap, else in a picture that the painter
/// keeps, which is then copied to the window. A frame in which most of the picture moved by whole pixels, as the map
/// does under a finger, keeps what moved (and all painted before it) as a layer of its own, which it moves by a copy
/// and repaints only where something in it changed or came into view; what stands still over it, as bars and buttons
/// do, is kept as a picture of its own too and laid over the layer. A frame that changes most of the picture
/// otherwise is painted whole, straight into the window.
class GlPainter final : public IPainter {
public:
    GlPainter(IGlSurface& surface, const ImageCodec& codec);
    ~GlPainter() override;

    TextureId CreateTexture(Bitmap bitmap) override;
    TextureId LoadTexture(const std::filesystem::path& file, int halvings, bool mipmaps) override;
    void UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) override;
    void DestroyTexture(TextureId texture) override;
    void Present(const Drawing& drawing, bool whole) override;
    Bitmap Capture(const Drawing& drawing) override;
    float Overdraw() const override { return overdraw_; }
    float Repainted() const override { return repainted_; }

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
        uint64_t version = 0;      // changes with what it paints
        TexelCoverage coverage{};  // unknown with mipmaps, which blend each pixel with its neighbours
    };
    class Pipeline;
    /// A quad as it was drawn.
    struct Drawn {
        std::array<Drawing::Vertex, 4> corners{};
        TextureId texture = TextureId::None;
        PixelSize picture{0};

        bool operator==(const Drawn&) const = default;
    };
    /// What a large quad painted, at the picture's pixels from `origin` on.
    struct Still {
        Drawn drawn;
        PixelSize origin{0};
        PixelSize size{0};
        unsigned name = 0;
        bool used = false;
        uint64_t version = 0;
        bool back = false;  // of the quads at the back, the whole picture
    };

    Texture& Find(TextureId texture) { return textures_.at(static_cast<size_t>(texture) - 1); }
    void Prepare(const Drawing& drawing);
    void Upload(TextureId id);
    /// The whole drawing, into the framebuffer bound.
    void Paint(const Drawing& drawing, PixelSize origin);
    /// What is painted of each quad, and how.
    void Plan(const Drawing& drawing);
    /// Pieces to paint, batch by batch, and how.
    struct Pieces {
        std::vector<Drawing::Vertex> corners;
        std::vector<Cover> covers;
        std::vector<int> stills;          // of each, the still whose texels it takes, or -1
        std::vector<uint32_t> batchEnds;  // where each batch's pieces end

        std::span<const Drawing::Vertex> CornersOf(uint32_t piece) const {
            return std::span(corners).subspan(size_t{piece} * 4, 4);
        }
        void Clear();
        void Add(std::span<const Drawing::Vertex> piece, Cover cover, int still);
        void EndBatch();
    };
    /// The pieces of the plan that meet the region, of those from `pieces.first` up to `pieces.second`, scissored to
    /// it, after clearing it unless told not to; but those that lie inside one of the `later` boxes, which are painted
    /// anew after it.
    void PaintRegion(const Drawing& drawing, PixelSize origin, const PixelBox& region, const Pieces& plan,
                     std::pair<uint32_t, uint32_t> pieces = {0, UINT32_MAX}, bool clear = true,
                     std::span<const PixelBox> later = {});
    /// A frame in which most of the picture moved by whole pixels.
    void PresentMoved(const Drawing& drawing, PixelSize by);
    void PaintOver(const Drawing& drawing, uint32_t firstPiece, std::span<const PixelBox> damage);
    /// Each region in turn; the share of the picture that they cover.
    float PaintDamage(const Drawing& drawing, PixelSize origin, std::span<const PixelBox> damage);
    /// The regions of the picture kept whose pixels the planned pieces change, or the whole picture.
    std::vector<PixelBox> FindDamage(const Drawing& drawing, bool whole);
    /// Of each quad, where it stands and what it paints.
    void Place(const Drawing& drawing);
    void KeepPlaced();
    bool MostlyInPlace() const;
    /// Tells how each quad of this frame and the one before looks, wherever it stands.
    void Look();
    /// How far most of the picture moved since the frame before, by whole pixels, or nothing; and where the layer
    /// that moved ends.
    PixelSize FindMove(PixelSize picture);
    bool KeepPicture(PixelSize size);
    /// Moves the picture kept by whole pixels.
    bool MovePicture(PixelSize size, PixelSize by);
    void* Blitter();
    /// Copies the picture kept to the window.
    void ShowPicture(const Drawing& drawing);
    void Bind(int unit, TextureId texture);
    void Classify(const Drawing& drawing);
    void Cut(const Drawing& drawing);
    void FindStills(const Drawing& drawing);
    /// Which quads of the drawing one still paints, at the back of it.
    void FindBack(const Drawing& drawing);
    void FindHidden(const Drawing& drawing);
    std::vector<int> TrackChanges(const Drawing& drawing, bool anotherScreen);
    void KeepBack(const Drawing& drawing, std::span<const int> before);
    bool WantsBack(const Drawing& drawing, std::span<const int> before) const;
    void FormBack(const Drawing& drawing, std::span<const int> before);
    Still PaintBack(const Drawing& drawing, const std::vector<bool>& quads);
    bool FindRepairs(const std::vector<bool>& inBack, const PixelBox& all);
    void PlanRepairs(const Drawing& drawing);
    void PaintArea(const Drawing& drawing, PixelSize origin, const PixelBox& region);
    void CutBack(const Drawing& drawing);
    Still PaintStill(const Drawing& drawing, const Drawing::Batch& batch, const Drawn& drawn, bool opaque);
    /// Of what was kept of the quads that the texture paints.
    void Forget(TextureId texture);
    bool CutAgain(std::span<const Drawing::Vertex> corners, TextureId texture, bool mayBeOpaque, const Rect& clip,
                  int pictureHeight);
    /// Painted quads in a row that one draw call paints.
    struct Run {
        int slot = -1;
        int still = -1;
        bool distanceField = false;
        bool tinted = true;
        Cover cover = Cover::Blends;
        uint32_t first = 0;
        uint32_t count = 0;

        bool SameKind(const Run& other) const {
            return slot == other.slot && still == other.still && distanceField == other.distanceField &&
                   tinted == other.tinted && cover == other.cover;
        }
    };
    void FindRuns(const Pieces& pieces);
    void PaintRun(const Drawing& drawing, const Drawing::Batch& batch, const Run& run);
    bool IsOpaque(const Drawing& drawing, const Drawing::Batch& batch, uint32_t quad);

    IGlSurface& surface_;
    const ImageCodec& codec_;
    std::vector<Texture> textures_;
    std::vector<unsigned> discarded_;
    std::unique_ptr<Pipeline> pipeline_;
    std::vector<Cover> covers_;  // of each quad of the drawing being painted
    /// What tells whether a quad is opaque: all of it but where it stands.
    struct OpacityKey {
        std::array<Drawing::Vertex, 4> corners{};
        TextureId texture = TextureId::None;
        uint64_t version = 0;
        bool masked = false;

        bool operator==(const OpacityKey&) const = default;
    };
    struct Opacity {
        OpacityKey key{};
        Cover cover = Cover::Blends;
    };
    std::vector<Opacity> opacities_;  // of each place in the drawing, as last found
    Pieces planned_;                  // what is painted of it: its quads, or the pieces of those that are cut
    std::vector<Run> runs_;
    std::vector<uint32_t> batchRuns_;  // where each batch's runs end
    PixelCover cover_;                 // of what is painted after the quad at hand
    // The pieces of each quad, cut from the front to the back.
    std::vector<Drawing::Vertex> backPieces_;
    std::vector<Cover> backCovers_;
    std::vector<std::pair<uint32_t, uint32_t>> quadPieces_;  // first and end in those
    std::vector<Still> stills_;
    std::vector<Drawn> lastLarge_;  // the large quads of the frame before, not yet painted as stills
    std::vector<Drawn> large_;
    std::vector<int> quadStills_;  // of each quad of the drawing being painted, or -1
    int paintedWhole_ = 0;         // frames in a row up to the one before, or 2 where a picture was captured
    bool wholeAsked_ = false;      // of the frame being painted
    /// How a large quad was cut, kept for the next frame: while it and what covers it stay the same, so do its pieces.
    struct Cuts {
        std::array<Drawing::Vertex, 4> corners{};
        TextureId texture = TextureId::None;
        bool mayBeOpaque = false;
        Rect clip{};
        int pictureHeight = 0;
        std::vector<uint64_t> cover{};
        bool cut = false;
        std::vector<Drawing::Vertex> pieces{};
        std::vector<Cover> covers{};
    };
    std::vector<Cuts> cuts_;
    std::vector<Cuts> lastCuts_;
    float overdraw_ = 0;
    float repainted_ = 0;
    uint64_t versions_ = 0;  // the last version given to a texture or a still

    /// A piece as painted: the same piece painted over the same pixels in the same order gives the same pixels.
    struct Painted {
        std::array<Drawing::Vertex, 4> corners{};
        TextureId texture = TextureId::None;
        uint64_t version = 0;  // of its texture or still
        Cover cover = Cover::Blends;
        std::optional<AlphaMask> mask{};
        uint64_t maskVersion = 0;
        PixelBox pixels{};  // what it can paint, inside its clip

        bool operator==(const Painted&) const = default;
    };
    std::vector<Painted> lastPainted_;  // of the last frame shown
    std::vector<Painted> nowPainted_;
    PixelSize lastSize_{0};
    Color lastBackground_{};
    // The picture kept, and how it reaches the window.
    struct Kept {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        PixelSize size{0};
        bool holds = false;  // the picture that the window shows
    };
    bool Make(Kept& kept, PixelSize size);
    void Release(Kept& kept);
    Kept kept_;
    Kept moving_;  // what the picture kept moves into, and then becomes
    Kept over_;    // what stands over a moving layer, over nothing
    /// A quad that shows, as it was drawn, to tell whether it came again moved by whole pixels.
    struct Placed {
        std::array<Drawing::Vertex, 4> corners{};
        TextureId texture = TextureId::None;
        uint64_t version = 0;
        std::optional<AlphaMask> mask{};
        uint64_t maskVersion = 0;
        PixelBox scissor{};  // of its batch
        PixelBox pixels{};   // what it can paint, inside the scissor
        uint64_t look = 0;   // of all but where it stands
    };
    /// What changed in a layer since the frame before, once the picture kept has moved by whole pixels.
    static std::vector<PixelBox> FindMovedDamage(PixelSize picture, PixelSize by, std::span<const Placed> now,
                                                 std::span<const Placed> before);
    std::vector<Placed> lastPlaced_;
    std::vector<Placed> nowPlaced_;
    /// Quads of a drawing, as the still of the back needs them to stay, in their order.
    struct Back {
        std::vector<Placed> quads{};
        Color background{};
        PixelSize picture{0};
    };
    Back back_;                  // what the still of the back paints, if there is one
    Back lastBack_;              // the frame before's quads, all of them
    std::vector<int> lastSame_;  // of each of those, frames in a row that it was the same
    std::vector<int> nowSame_;
    std::vector<std::chrono::steady_clock::time_point> lastSince_;  // since when each was the same
    std::vector<std::chrono::steady_clock::time_point> nowSince_;
    std::vector<bool>
        hidden_;  // of each quad of the drawing being painted, whether opaque ones painted after it hide it
    std::vector<bool> lastHidden_;
    PixelCover hiddenCover_;
    std::vector<bool> inBack_;  // of each quad of the drawing being painted, whether the still of the back paints it
    std::vector<bool> lastInBack_;
    bool backShown_ = false;
    PixelCover backCover_;  // what the quads that the still does not paint could paint, while they are sorted
    // Where quads that it does not paint lie under those that it does, and what is painted again there: every quad
    // that meets them, whole.
    std::vector<PixelBox> repairs_;
    Pieces repairPlan_;
    // Where a change let a still of the back go: what lies inside is left out of the next ones on this screen.
    std::vector<PixelBox> restless_;
    std::vector<std::pair<uint64_t, int>> lastLooks_;  // of the quads of the frame before, sorted
    bool nowLooked_ = false;
    bool lastLooked_ = false;
    uint32_t layerEnd_ = 0;           // of the quads that the layer of a moving picture holds
    std::vector<Placed> layer_;       // what the picture kept holds, where it is a layer
    std::vector<Placed> overPlaced_;  // what stands over it
    PixelCover overCover_;
    int unmoved_ = 0;       // frames shown since the picture last moved
    bool keeps_ = true;     // false where the driver cannot paint into a texture
    void* blit_ = nullptr;  // glBlitFramebuffer, where the context has it
    bool askedForBlit_ = false;
    Pieces shown_;  // of a plan, those that meet the region being painted
};

}  // namespace Engine
