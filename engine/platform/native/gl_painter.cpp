#include "engine/platform/native/gl_painter.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

#include "engine/platform/native/gl_shader.h"
#include "engine/platform/native/image_codec.h"
#include "engine/primitives.h"
#include "shared/storage/files.h"

namespace Engine {
namespace {

constexpr Color kBars = Color::Hex(0x1d1838);

std::string_view GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// Filtering straight alpha would pull the colour of invisible pixels into every edge.
void Premultiply(uint8_t* pixel, size_t bytes) {
    for (const uint8_t* end = pixel + bytes; pixel != end; pixel += 4) {
        for (int part = 0; part < 3; ++part) pixel[part] = static_cast<uint8_t>((pixel[part] * pixel[3] + 127) / 255);
    }
}

bool CanMipmap(int width, int height) {
    const auto isPowerOfTwo = [](int n) { return (n & (n - 1)) == 0; };
    return (isPowerOfTwo(width) && isPowerOfTwo(height)) ||
           GlString(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos;
}

// Of the bound texture, once its pixels are all there.
void FinishTexture(int width, int height, bool mipmaps) {
    const bool mipmapped = mipmaps && CanMipmap(width, height);
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

// Leaves the new texture bound. Without pixels it is a target to paint into.
GLuint MakeTexture(const Bitmap& bitmap, bool mipmaps = false) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLenum format = bitmap.channels == 1 ? GL_ALPHA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), bitmap.width, bitmap.height, 0, format, GL_UNSIGNED_BYTE,
                 bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
    FinishTexture(bitmap.width, bitmap.height, mipmaps && bitmap.channels == 4 && !bitmap.pixels.empty());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// A band at a time, so that the picture is never whole in memory beside the texture that it becomes.
GLuint LoadPicture(const ImageCodec& codec, std::string_view bytes, int halvings, bool& mipmaps,
                   TexelCoverage& coverage) {
    GLuint name = 0;
    PixelSize size(0);
    try {
        codec.DecodeBands(bytes, halvings, [&](const PictureBand& band) {
            if (name == 0) {
                size = {band.width, band.height};
                name = MakeTexture({band.width, band.height, 4, {}});
            }
            Premultiply(band.pixels, size_t{4} * band.width * band.rows);
            coverage.AddRows(band.pixels, band.width, band.rows);
            glBindTexture(GL_TEXTURE_2D, name);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band.firstRow, band.width, band.rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            band.pixels);
        });
    } catch (...) {
        glDeleteTextures(1, &name);
        throw;
    }
    FinishTexture(size.x, size.y, mipmaps);
    mipmaps = mipmaps && CanMipmap(size.x, size.y);
    if (mipmaps) coverage.Clear();
    return name;
}

void CheckShape(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || (bitmap.channels != 1 && bitmap.channels != 4) ||
        bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * bitmap.height * bitmap.channels) {
        throw std::invalid_argument("A bitmap's pixels do not match its size");
    }
}

void Clear(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Scissor(PixelSize corner, PixelSize size) {
    glScissor(corner.x, corner.y, size.x, size.y);
}

// The pixels that a batch's clip lets through.
PixelBox ScissorOf(const Drawing::Batch& batch) {
    return {PixelSize(batch.clip.min), PixelSize(batch.clip.min) + PixelSize(batch.clip.Size())};
}

// The renderer's tiles, along which large quads are cut, and the least of what is cut.
constexpr float kCell = 64;
constexpr float kLeastArea = 4 * kCell * kCell;

// Frames shown without a move: while the layer that moved stays one, and after which the pictures that a move paints
// into are let go.
constexpr int kStillLayer = 20;
constexpr int kForgetMoving = 60;
// How far a quad's opposite corners may stray from a parallelogram's, in pixels and in texels, for its texels to be
// followed onto the screen.
constexpr float kParallelSlack = 1.0f / 256;

Rect BoundsOf(std::span<const Drawing::Vertex> corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Drawing::Vertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

// The pixels that a piece's corners can reach.
PixelBox PixelsOf(const Rect& bounds, PixelSize picture) {
    const PixelBox all{PixelSize(0), picture};
    if (!std::isfinite(bounds.min.x + bounds.min.y + bounds.max.x + bounds.max.y)) return all;
    const Vec2 low = glm::clamp(bounds.min, Vec2(0), Vec2(picture));
    const Vec2 high = glm::clamp(bounds.max, Vec2(0), Vec2(picture));
    return {PixelSize(glm::floor(low)), PixelSize(glm::ceil(high))};
}

// A turned quad whose corners are clear, as rays turning about their centre are, blends nothing into the pixels where
// it samples only clear texels, and so cannot change them: what it can paint is where the texels that show reach,
// bounded row by row of the texture. An upright quad is cut to what shows instead, and a distance field's clear texels
// may still paint.
PixelBox ShowingPixelsOf(std::span<const Drawing::Vertex> corners, const TexelCoverage& texels, PixelSize picture) {
    const PixelBox whole = PixelsOf(BoundsOf(corners), picture);
    if (!texels.Known() || corners[0].sharpness > 0) return whole;
    const auto at = [&](size_t corner) { return corners[corner].position; };
    const auto uv = [&](size_t corner) { return corners[corner].uv; };
    // Sampled evenly across both of its triangles: a parallelogram on the screen and in the texture alike.
    const Vec2 size(texels.Size());
    const auto parallel = [](Vec2 skew) { return !glm::any(glm::greaterThan(glm::abs(skew), Vec2(kParallelSlack))); };
    if (!parallel(at(0) + at(2) - at(1) - at(3)) || !parallel((uv(0) + uv(2) - uv(1) - uv(3)) * size)) return whole;
    Vec2 low = uv(0);
    Vec2 high = uv(0);
    for (size_t corner = 1; corner < 4; ++corner) {
        low = glm::min(low, uv(corner));
        high = glm::max(high, uv(corner));
    }
    const glm::mat2 texture(uv(1) - uv(0), uv(3) - uv(0));
    if (glm::any(glm::lessThan(low, Vec2(0))) || glm::any(glm::greaterThan(high, Vec2(1))) ||
        std::abs(glm::determinant(texture)) < 1e-12f) {
        return whole;
    }
    const glm::mat2 toScreen = glm::mat2(at(1) - at(0), at(3) - at(0)) * glm::inverse(texture);
    const auto [first, last] = texels.Reached(low, high);
    Rect reach{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int y = first.y; y <= last.y; ++y) {
        const auto shows = texels.VisibleIn(y, first.x, last.x);
        if (!shows) continue;
        // A sample takes a texel from half a texel before it to a texel and a half after.
        const Vec2 from = Vec2(static_cast<float>(shows->first) - 0.5f, static_cast<float>(y) - 0.5f) / size;
        const Vec2 to = Vec2(static_cast<float>(shows->second) + 1.5f, static_cast<float>(y) + 1.5f) / size;
        for (const Vec2 texel : {from, to, Vec2(from.x, to.y), Vec2(to.x, from.y)}) {
            const Vec2 point = at(0) + toScreen * (texel - uv(0));
            reach = {glm::min(reach.min, point), glm::max(reach.max, point)};
        }
    }
    if (reach.min.x > reach.max.x) return {};
    return PixelsOf({reach.min - Vec2(1), reach.max + Vec2(1)}, picture).Intersection(whole);
}

// What a quad of the batch can paint, inside its clip and what the scissor lets through.
Rect ShownOf(const Drawing::Batch& batch, std::span<const Drawing::Vertex> corners) {
    const PixelBox scissor = ScissorOf(batch);
    return BoundsOf(corners).Intersection(batch.clip).Intersection(Rect{Vec2(scissor.min), Vec2(scissor.max)});
}

// Upright, or turned by a quarter.
bool IsRectangle(std::span<const Drawing::Vertex> corners) {
    const auto at = [&](int corner) { return corners[static_cast<size_t>(corner)].position; };
    return (at(0).x == at(3).x && at(1).x == at(2).x && at(0).y == at(1).y && at(2).y == at(3).y) ||
           (at(0).y == at(3).y && at(1).y == at(2).y && at(0).x == at(1).x && at(2).x == at(3).x);
}

int64_t AreaOf(std::span<const PixelBox> boxes) {
    int64_t area = 0;
    for (const PixelBox& box : boxes) area += box.Area();
    return area;
}

}  // namespace

// The buffers, shaders and stand-in textures that every frame uses.
class GlPainter::Pipeline {
public:
    Pipeline() {
        std::vector<uint16_t> indices;
        for (uint32_t quad = 0; quad < Drawing::kMaxBatchQuads; ++quad) {
            for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
        }
        GLuint buffers[2] = {};
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        for (GLuint attribute = 0; attribute <= GlShader::kStyle; ++attribute) glEnableVertexAttribArray(attribute);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        white = MakeTexture({1, 1, 4, {255, 255, 255, 255}});
        transparent = MakeTexture({1, 1, 4, {0, 0, 0, 0}});
    }

    void Draw(PixelSize viewport, const Drawing::Batch& batch, GlShader::Kind kind, bool opaque, uint32_t first,
              uint32_t count) {
        auto& shader = shaders_[kind.textured][kind.mipmapped][kind.distanceField][kind.masked][kind.tinted];
        if (!shader) shader.emplace(kind);
        shader->Use(viewport, batch.mask);
        if (std::exchange(blending_, !opaque) != !opaque) opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);

        using Vertex = Drawing::Vertex;
        const auto point = [first](GLuint attribute, GLint parts, GLenum type, size_t offset) {
            const size_t start = size_t{first} * 4 * sizeof(Vertex) + offset;
            glVertexAttribPointer(attribute, parts, type, type != GL_FLOAT, sizeof(Vertex),
                                  reinterpret_cast<const void*>(start));  // NOLINT(performance-no-int-to-ptr)
        };
        point(GlShader::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
        point(GlShader::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
        point(GlShader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        point(GlShader::kStyle, 3, GL_FLOAT, offsetof(Vertex, slot));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
    }

    GLuint white = 0;
    GLuint transparent = 0;

private:
    std::optional<GlShader> shaders_[2][2][2][2][2];
    bool blending_ = true;
};

GlPainter::GlPainter(IGlSurface& surface, const ImageCodec& codec) : surface_(surface), codec_(codec) {}

GlPainter::~GlPainter() = default;

void GlPainter::Pieces::Clear() {
    corners.clear();
    covers.clear();
    stills.clear();
    batchEnds.clear();
}

void GlPainter::Pieces::Add(std::span<const Drawing::Vertex> piece, Cover cover, int still) {
    corners.insert(corners.end(), piece.begin(), piece.end());
    covers.push_back(cover);
    stills.push_back(still);
}

void GlPainter::Pieces::EndBatch() {
    batchEnds.push_back(static_cast<uint32_t>(covers.size()));
}

TextureId GlPainter::CreateTexture(Bitmap bitmap) {
    CheckShape(bitmap);
    textures_.push_back({.bitmap = std::move(bitmap)});
    return static_cast<TextureId>(textures_.size());
}

TextureId GlPainter::LoadTexture(const std::filesystem::path& file, int halvings, bool mipmaps) {
    if (!is_regular_file(file)) throw std::runtime_error(fmt::format("There is no image {}", file.string()));
    textures_.push_back({.file = file, .halvings = halvings, .mipmaps = mipmaps});
    return static_cast<TextureId>(textures_.size());
}

void GlPainter::UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) {
    CheckShape(patch);
    Find(texture).patches.push_back({{x, y}, patch});
}

void GlPainter::DestroyTexture(TextureId texture) {
    if (texture == TextureId::None) return;
    Forget(texture);
    if (const GLuint name = std::exchange(Find(texture), {}).name) discarded_.push_back(name);
    Find(texture).version = ++versions_;
}

std::string GlPainter::Renderer() {
    surface_.MakeCurrent();
    return std::string(GlString(GL_RENDERER));
}

void GlPainter::Present(const Drawing& drawing, bool whole) {
    if (!surface_.HasWindow()) return;
    Prepare(drawing);
    Place(drawing);
    const PixelBox all{PixelSize(0), drawing.Size()};
    const bool fresh = whole || drawing.Size() != lastSize_ || drawing.Background() != lastBackground_;
    wholeAsked_ = fresh;
    lastSize_ = drawing.Size();
    lastBackground_ = drawing.Background();
    layerEnd_ = 0;
    const PixelSize by = fresh || !Blitter() ? PixelSize(0) : FindMove(drawing.Size());
    if ((by != PixelSize(0) || (layerEnd_ > 0 && unmoved_ < kStillLayer)) && KeepPicture(drawing.Size())) {
        PresentMoved(drawing, by);
        KeepPlaced();
        return;
    }
    layerEnd_ = 0;
    Plan(drawing);
    std::vector<PixelBox> damage = FindDamage(drawing, fresh);
    KeepPlaced();
    if (damage.empty()) {
        repainted_ = 0;
        return;
    }
    layer_.clear();
    over_.holds = false;
    const bool wholly = damage.front() == all;
    paintedWhole_ = wholly ? paintedWhole_ + 1 : 0;
    std::vector<PixelBox> shownDamage;  // where the window is told that only that changed
    // A window that keeps its picture is repainted where it changed. Else what is painted whole goes straight to the
    // window, since the copy would cost a good part of painting it again, and what changed in part goes to the
    // picture kept, which then is copied.
    if (wholly || surface_.KeepsPicture() || !KeepPicture(drawing.Size())) {
        glBindFramebuffer(GL_FRAMEBUFFER, surface_.Framebuffer());
        const PixelSize origin = surface_.ViewportOrigin();
        if (!surface_.KeepsPicture()) damage = {all};
        if (damage.front() == all && origin != PixelSize(0)) {
            glDisable(GL_SCISSOR_TEST);
            Clear(kBars);
        }
        repainted_ = PaintDamage(drawing, origin, damage);
        kept_.holds = false;
        if (surface_.KeepsPicture() && !wholly) {
            for (PixelBox& box : damage) box = {box.min + origin, box.max + origin};
            shownDamage = std::move(damage);
        }
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, kept_.framebuffer);
        if (!std::exchange(kept_.holds, true)) damage = {all};
        repainted_ = PaintDamage(drawing, PixelSize(0), damage);
        ShowPicture(drawing);
    }
    // What a move needs is let go a while after it ends; a window that keeps its own picture needs no other.
    if (++unmoved_ == kForgetMoving) {
        Release(moving_);
        Release(over_);
        if (surface_.KeepsPicture()) Release(kept_);
    }
    if (shownDamage.empty()) {
        surface_.SwapBuffers();
    } else {
        surface_.SwapDamage(shownDamage);
    }
}

// The quads that moved with the picture, and all before them, are its layer, which is kept on its own: moved, and
// repainted where what is in it changed or came into view. What comes after them (what stands still over the
// picture, as bars and buttons over a map do) is painted anew over a copy of it.
void GlPainter::PresentMoved(const Drawing& drawing, PixelSize by) {
    const PixelBox all{PixelSize(0), drawing.Size()};
    paintedWhole_ = 0;
    Plan(drawing);
    FindDamage(drawing, true);  // for the frame after, which may not move
    const auto layer = std::span(nowPlaced_).first(layerEnd_);
    std::vector<PixelBox> damage{all};
    if (!layer_.empty()) {
        std::vector<PixelBox> changed = FindMovedDamage(drawing.Size(), by, layer, layer_);
        if (AreaOf(changed) * 4 <= all.Area() * 3 && (by == PixelSize(0) || MovePicture(drawing.Size(), by))) {
            damage = std::move(changed);
        }
    }
    const auto over = std::span(nowPlaced_).subspan(layerEnd_);
    std::vector<PixelBox> overDamage{all};
    if (over_.holds && over_.size == drawing.Size()) {
        overDamage = FindMovedDamage(drawing.Size(), PixelSize(0), over, overPlaced_);
        if (AreaOf(overDamage) * 2 > all.Area()) overDamage = {all};
    }
    layer_.assign(layer.begin(), layer.end());
    overPlaced_.assign(over.begin(), over.end());
    unmoved_ = by == PixelSize(0) ? unmoved_ + 1 : 0;
    if (damage.empty() && overDamage.empty()) {
        repainted_ = 0;
        layerEnd_ = 0;
        return;
    }
    kept_.holds = false;  // as what the window shows

    uint32_t layerPieces = 0;
    for (uint32_t quad = 0; quad < layerEnd_; ++quad) layerPieces += quadPieces_[quad].second - quadPieces_[quad].first;
    glBindFramebuffer(GL_FRAMEBUFFER, kept_.framebuffer);
    for (const PixelBox& region : damage) PaintRegion(drawing, PixelSize(0), region, planned_, {0, layerPieces});
    ShowPicture(drawing);
    PaintOver(drawing, layerPieces, overDamage);
    repainted_ = static_cast<float>(
        std::min(1.0, static_cast<double>(AreaOf(damage) + AreaOf(overDamage)) / static_cast<double>(all.Area())));
    layerEnd_ = 0;
    surface_.SwapBuffers();
}

// What stands over a moving layer is kept too, painted over nothing, and repainted where it changed; it is then laid
// over the layer's copy in the window, in pieces along the renderer's tiles: none where nothing of it shows, and
// without blending where it is opaque. Laying a picture over another gives what painting its quads over it one after
// the other would, but for rounding.
void GlPainter::PaintOver(const Drawing& drawing, uint32_t firstPiece, std::span<const PixelBox> damage) {
    const PixelBox all{PixelSize(0), drawing.Size()};
    const PixelSize origin = surface_.ViewportOrigin();
    const auto over = std::span(nowPlaced_).subspan(layerEnd_);
    const bool held = over_.holds && over_.size == drawing.Size();
    if (!Make(over_, drawing.Size())) {
        glBindFramebuffer(GL_FRAMEBUFFER, surface_.Framebuffer());
        PaintRegion(drawing, origin, all, planned_, {firstPiece, UINT32_MAX}, false);
        return;
    }
    const std::vector<PixelBox> whole{all};
    if (!held) damage = whole;
    glBindFramebuffer(GL_FRAMEBUFFER, over_.framebuffer);
    for (const PixelBox& region : damage) {
        glEnable(GL_SCISSOR_TEST);
        Scissor(region.min, region.max - region.min);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        PaintRegion(drawing, PixelSize(0), region, planned_, {firstPiece, UINT32_MAX}, false);
    }
    over_.holds = true;

    // What of it is opaque, and where anything of it is.
    overCover_.Reset(drawing.Size());
    const auto vertices = drawing.Vertices();
    for (const Drawing::Batch& batch : drawing.Batches()) {
        for (uint32_t quad = std::max(batch.firstQuad, layerEnd_); quad < batch.firstQuad + batch.quadCount; ++quad) {
            const auto corners = vertices.subspan(size_t{quad} * 4, 4);
            if (covers_[quad] == Cover::Opaque && IsRectangle(corners)) {
                overCover_.Add(BoundsOf(corners).Intersection(batch.clip));
            }
        }
    }
    std::vector<Drawing::Vertex> pieces;
    std::vector<Cover> covers;
    const auto corner = [size = Vec2(drawing.Size())](Vec2 at) {
        return Drawing::Vertex{
            .position = at, .uv = at / size, .color = {255, 255, 255, 255}, .slot = 0, .sharpness = 0, .edge = 0.5f};
    };
    // The cells, counted in rows from the top, that anything of it meets.
    const int cell = static_cast<int>(kCell);
    const PixelSize cells = (drawing.Size() + PixelSize(cell - 1)) / cell;
    std::vector<bool> met(static_cast<size_t>(cells.x) * cells.y, false);
    for (const Placed& placed : over) {
        if (placed.pixels.Empty()) continue;
        const PixelSize first{placed.pixels.min.x / cell, (drawing.Size().y - placed.pixels.max.y) / cell};
        const PixelSize last{(placed.pixels.max.x - 1) / cell, (drawing.Size().y - 1 - placed.pixels.min.y) / cell};
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column)
                met[static_cast<size_t>(row) * cells.x + column] = true;
        }
    }
    for (int row = 0; row < cells.y; ++row) {
        const int top = drawing.Size().y - row * cell;
        const int bottom = std::max(0, top - cell);
        std::optional<Cover> running;  // of the run of alike cells that reaches the one at hand
        for (int column = 0; column < cells.x; ++column) {
            const int left = column * cell;
            const Rect area{Vec2(left, bottom), Vec2(std::min(drawing.Size().x, left + cell), top)};
            std::optional<Cover> cover;
            if (met[static_cast<size_t>(row) * cells.x + column]) {
                cover = overCover_.Hides(area) ? Cover::Opaque : Cover::Blends;
            }
            if (cover && cover == running) {
                // Widened to this cell: the right-hand corners move.
                pieces[pieces.size() - 3] = corner(area.max);
                pieces[pieces.size() - 2] = corner({area.max.x, area.min.y});
            } else if (cover) {
                pieces.insert(pieces.end(), {corner({area.min.x, area.max.y}), corner(area.max),
                                             corner({area.max.x, area.min.y}), corner(area.min)});
                covers.push_back(*cover);
            }
            running = cover;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.Framebuffer());
    glViewport(origin.x, origin.y, drawing.Size().x, drawing.Size().y);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0 + GlShader::kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, over_.texture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pieces.size() * sizeof(Drawing::Vertex)), pieces.data(),
                 GL_STREAM_DRAW);
    for (uint32_t first = 0, next = 0; first < covers.size(); first = next) {
        while (next < covers.size() && covers[next] == covers[first]) ++next;
        pipeline_->Draw(drawing.Size(), {}, {.textured = true, .tinted = false}, covers[first] == Cover::Opaque, first,
                        next - first);
    }
}

float GlPainter::PaintDamage(const Drawing& drawing, PixelSize origin, std::span<const PixelBox> damage) {
    for (const PixelBox& region : damage) PaintArea(drawing, origin, region);
    const PixelBox all{PixelSize(0), drawing.Size()};
    return static_cast<float>(static_cast<double>(AreaOf(damage)) / static_cast<double>(all.Area()));
}

Bitmap GlPainter::Capture(const Drawing& drawing) {
    Prepare(drawing);
    Place(drawing);
    paintedWhole_ = 2;
    wholeAsked_ = true;
    Bitmap picture{drawing.Size().x, drawing.Size().y, 4, {}};
    const GLuint target = MakeTexture(picture);
    discarded_.push_back(target);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    Paint(drawing, PixelSize(0));

    const ptrdiff_t stride = ptrdiff_t{picture.width} * 4;
    picture.pixels.resize(stride * picture.height);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glDeleteFramebuffers(1, &framebuffer);
    if (const GLenum error = glGetError()) throw std::runtime_error(fmt::format("OpenGL error {:#x}", error));

    const auto row = [&](int y) { return picture.pixels.begin() + y * stride; };
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    return picture;
}

void GlPainter::Prepare(const Drawing& drawing) {
    surface_.MakeCurrent();
    if (!pipeline_) pipeline_ = std::make_unique<Pipeline>();
    glDeleteTextures(static_cast<GLsizei>(discarded_.size()), discarded_.data());
    discarded_.clear();
    for (const Drawing::Batch& batch : drawing.Batches()) {
        for (int slot = 0; slot < batch.textureCount; ++slot) Upload(batch.textures[slot]);
        if (batch.mask && batch.mask->texture != TextureId::None) Upload(batch.mask->texture);
    }
}

void GlPainter::Upload(TextureId id) {
    Texture& texture = Find(id);
    if (texture.file.empty() && texture.bitmap.pixels.empty() && texture.patches.empty()) return;
    Forget(id);
    texture.version = ++versions_;
    if (!texture.file.empty()) {
        // Forgotten first, so that a corrupt file is reported once and then paints nothing.
        const std::filesystem::path file = std::exchange(texture.file, {});
        try {
            texture.mipmapped = texture.mipmaps;
            texture.name = LoadPicture(codec_, ReadFile(file), texture.halvings, texture.mipmapped, texture.coverage);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    if (!texture.bitmap.pixels.empty()) {
        Bitmap bitmap = std::exchange(texture.bitmap, {});
        if (bitmap.channels == 4) Premultiply(bitmap.pixels.data(), bitmap.pixels.size());
        texture.mipmapped = texture.mipmaps && bitmap.channels == 4 && CanMipmap(bitmap.width, bitmap.height);
        if (bitmap.channels == 4 && !texture.mipmapped) {
            texture.coverage.AddRows(bitmap.pixels.data(), bitmap.width, bitmap.height);
        }
        texture.name = MakeTexture(bitmap, texture.mipmaps);
    }
    for (const auto& [at, bitmap] : texture.patches) {
        glBindTexture(GL_TEXTURE_2D, texture.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.width, bitmap.height, GL_ALPHA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }
    texture.patches.clear();
}

void GlPainter::Paint(const Drawing& drawing, PixelSize origin) {
    Plan(drawing);
    PaintArea(drawing, origin, {PixelSize(0), drawing.Size()});
}

// The region as planned, and then where a quad that changes lies under the still of the back, every quad there in its
// order.
void GlPainter::PaintArea(const Drawing& drawing, PixelSize origin, const PixelBox& region) {
    PaintRegion(drawing, origin, region, planned_, {0, UINT32_MAX}, true, repairs_);
    for (const PixelBox& repair : repairs_) {
        const PixelBox area = repair.Intersection(region);
        if (!area.Empty()) PaintRegion(drawing, origin, area, repairPlan_);
    }
}

void GlPainter::Plan(const Drawing& drawing) {
    Classify(drawing);
    FindBack(drawing);
    FindStills(drawing);
    Cut(drawing);
    PlanRepairs(drawing);
}

// Every quad that meets a region where the still of the back is painted over, whole, batch by batch.
void GlPainter::PlanRepairs(const Drawing& drawing) {
    repairPlan_.Clear();
    if (repairs_.empty()) return;
    const auto vertices = drawing.Vertices();
    double area = 0;
    for (const Drawing::Batch& batch : drawing.Batches()) {
        const PixelBox scissor = ScissorOf(batch);
        for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const PixelBox& pixels = nowPlaced_[quad].pixels;
            bool meets = false;
            for (const PixelBox& repair : repairs_) {
                const int64_t shown = pixels.Intersection(repair).Intersection(scissor).Area();
                meets = meets || shown > 0;
                area += static_cast<double>(shown);
            }
            if (!meets) continue;
            const auto corners = vertices.subspan(size_t{quad} * 4, 4);
            repairPlan_.Add(corners, covers_[quad], -1);
        }
        repairPlan_.EndBatch();
    }
    overdraw_ += static_cast<float>(area / (static_cast<double>(drawing.Size().x) * drawing.Size().y));
}

void GlPainter::PaintRegion(const Drawing& drawing, PixelSize origin, const PixelBox& region, const Pieces& plan,
                            std::pair<uint32_t, uint32_t> pieces, bool clear, std::span<const PixelBox> later) {
    shown_.Clear();
    const auto& batches = drawing.Batches();
    for (uint32_t piece = 0, index = 0; index < plan.batchEnds.size(); ++index) {
        for (; piece < plan.batchEnds[index]; ++piece) {
            if (piece < pieces.first || piece >= pieces.second) continue;
            const auto corners = plan.CornersOf(piece);
            const Rect shown = BoundsOf(corners).Intersection(batches[index].clip);
            if (!region.Meets(shown)) continue;
            if (!later.empty()) {
                const PixelBox pixels = PixelsOf(shown, drawing.Size()).Intersection(region);
                if (std::any_of(later.begin(), later.end(),
                                [&](const PixelBox& box) { return box.Intersection(pixels) == pixels; })) {
                    continue;
                }
            }
            shown_.Add(corners, plan.covers[piece], plan.stills[piece]);
        }
        shown_.EndBatch();
    }
    FindRuns(shown_);
    glViewport(origin.x, origin.y, drawing.Size().x, drawing.Size().y);
    glEnable(GL_SCISSOR_TEST);
    Scissor(origin + region.min, region.max - region.min);
    if (clear) Clear(drawing.Background());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shown_.corners.size() * sizeof(Drawing::Vertex)),
                 shown_.corners.data(), GL_STREAM_DRAW);
    for (size_t index = 0; index < batches.size(); ++index) {
        const Drawing::Batch& batch = batches[index];
        const PixelBox scissor = ScissorOf(batch).Intersection(region);
        if (scissor.Empty()) continue;
        Scissor(origin + scissor.min, scissor.max - scissor.min);
        if (batch.mask) Bind(GlShader::kMaskUnit, batch.mask->texture);
        const uint32_t first = index == 0 ? 0 : batchRuns_[index - 1];
        for (uint32_t run = first; run < batchRuns_[index]; ++run) PaintRun(drawing, batch, runs_[run]);
    }
}

void GlPainter::Bind(int unit, TextureId texture) {
    const GLuint name = texture == TextureId::None ? pipeline_->white : Find(texture).name;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name ? name : pipeline_->transparent);
}

// A quad that samples the same texels of the same texture, in the same colours, as the quad in its place did in the
// frame before is as opaque as that one was, wherever it now stands.
void GlPainter::Classify(const Drawing& drawing) {
    const auto vertices = drawing.Vertices();
    covers_.assign(vertices.size() / 4, Cover::Blends);
    opacities_.resize(covers_.size());
    for (const Drawing::Batch& batch : drawing.Batches()) {
        for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            OpacityKey now{.texture = nowPlaced_[quad].texture,
                           .version = nowPlaced_[quad].version,
                           .masked = batch.mask.has_value()};
            const auto corners = vertices.subspan(size_t{quad} * 4, 4);
            for (size_t corner = 0; corner < 4; ++corner) {
                now.corners[corner] = corners[corner];
                now.corners[corner].position = Vec2(0);
                now.corners[corner].edge = 0;
            }
            Opacity& known = opacities_[quad];
            if (known.key != now) {
                known.key = now;
                known.cover = IsOpaque(drawing, batch, quad) ? Cover::Opaque : Cover::Blends;
            }
            covers_[quad] = known.cover;
        }
    }
}

// From the front to the back, so that what is painted over is known before what lies under it: a quad or a piece of
// one that opaque rectangles painted after it hide is not painted. Large quads are cut, and each piece of them
// samples the texture as the whole quad did; pieces of a few hundred pixels cost the renderer more to set up than
// their clear parts would to shade.
void GlPainter::Cut(const Drawing& drawing) {
    const auto vertices = drawing.Vertices();
    cover_.Reset(drawing.Size());
    std::swap(cuts_, lastCuts_);
    cuts_.clear();
    backPieces_.clear();
    backCovers_.clear();
    quadPieces_.assign(covers_.size(), {0, 0});
    const auto& batches = drawing.Batches();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        for (uint32_t quad = batch->firstQuad + batch->quadCount; quad-- > batch->firstQuad;) {
            if (backShown_ && inBack_[quad]) {
                // The still of the back stands for them all, behind what is painted after them.
                if (quad == 0) CutBack(drawing);
                continue;
            }
            const auto corners = vertices.subspan(size_t{quad} * 4, 4);
            const Rect shown = ShownOf(*batch, corners);
            if (hidden_[quad] || cover_.Hides(shown)) continue;
            const auto first = static_cast<uint32_t>(backCovers_.size());
            const Texture* texture =
                corners[0].slot >= 0 ? &Find(batch->textures[static_cast<size_t>(corners[0].slot)]) : nullptr;
            // An opaque quad is cut only to leave out what is painted over it. The layer of a picture that moves is
            // repainted only in strips, and would be cut anew on every frame.
            const bool cut = quad >= layerEnd_ && texture && texture->name != 0 && corners[0].sharpness == 0 &&
                             shown.Width() * shown.Height() >= kLeastArea &&
                             (covers_[quad] == Cover::Blends || cover_.Meets(shown)) &&
                             CutAgain(corners, batch->textures[static_cast<size_t>(corners[0].slot)],
                                      !batch->mask && std::all_of(corners.begin(), corners.end(),
                                                                  [](const auto& c) { return c.color[3] == 255; }),
                                      batch->clip, drawing.Size().y);
            if (!cut) {
                backPieces_.insert(backPieces_.end(), corners.begin(), corners.end());
                backCovers_.push_back(covers_[quad]);
            }
            quadPieces_[quad] = {first, static_cast<uint32_t>(backCovers_.size())};
            for (uint32_t piece = first; piece < backCovers_.size(); ++piece) {
                const auto pieceCorners = std::span(backPieces_).subspan(size_t{piece} * 4, 4);
                // What stands over a layer that is kept on its own hides nothing of it.
                if ((layerEnd_ == 0 || quad < layerEnd_) && backCovers_[piece] == Cover::Opaque &&
                    IsRectangle(pieceCorners)) {
                    cover_.Add(ShownOf(*batch, pieceCorners));
                }
            }
        }
    }

    planned_.Clear();
    double area = 0;
    for (const Drawing::Batch& batch : batches) {
        for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const auto [first, end] = quadPieces_[quad];
            for (uint32_t piece = first; piece < end; ++piece) {
                planned_.Add(std::span(backPieces_).subspan(size_t{piece} * 4, 4), backCovers_[piece],
                             quadStills_[quad]);
            }
            if (const int still = quadStills_[quad]; still >= 0) {
                // Each piece takes the texels under its own pixels.
                const Still& painted = stills_[static_cast<size_t>(still)];
                for (auto corner = planned_.corners.end() - static_cast<ptrdiff_t>(end - first) * 4;
                     corner != planned_.corners.end(); ++corner) {
                    corner->uv = (corner->position - Vec2(painted.origin)) / Vec2(painted.size);
                    corner->color = {255, 255, 255, 255};
                }
            }
            for (uint32_t piece = first; piece < end; ++piece) {
                const Rect shown =
                    BoundsOf(std::span(backPieces_).subspan(size_t{piece} * 4, 4)).Intersection(batch.clip);
                if (!shown.Empty()) area += double{shown.Width()} * shown.Height();
            }
        }
        planned_.EndBatch();
    }
    overdraw_ = static_cast<float>(area / (static_cast<double>(drawing.Size().x) * drawing.Size().y));
}

// Cuts the quad as the frame before did where nothing about it changed, which spares the most of a still frame's own
// work.
bool GlPainter::CutAgain(std::span<const Drawing::Vertex> corners, TextureId texture, bool mayBeOpaque,
                         const Rect& clip, int pictureHeight) {
    Cuts& now = cuts_.emplace_back(Cuts{.corners = {corners[0], corners[1], corners[2], corners[3]},
                                        .texture = texture,
                                        .mayBeOpaque = mayBeOpaque,
                                        .clip = clip,
                                        .pictureHeight = pictureHeight});
    cover_.Around(BoundsOf(corners).Intersection(clip), now.cover);
    const auto before = std::find_if(lastCuts_.begin(), lastCuts_.end(), [&](const Cuts& cuts) {
        return cuts.corners == now.corners && cuts.texture == texture && cuts.mayBeOpaque == mayBeOpaque &&
               cuts.clip == clip && cuts.pictureHeight == pictureHeight && cuts.cover == now.cover;
    });
    if (before != lastCuts_.end()) {
        now.cut = before->cut;
        now.pieces = std::move(before->pieces);
        now.covers = std::move(before->covers);
    } else {
        now.cut = CutByCoverage(corners, Find(texture).coverage, mayBeOpaque, clip, pictureHeight, kCell, &cover_,
                                now.pieces, now.covers);
    }
    backPieces_.insert(backPieces_.end(), now.pieces.begin(), now.pieces.end());
    backCovers_.insert(backCovers_.end(), now.covers.begin(), now.covers.end());
    return now.cut;
}

// Runs of quads that share a texture, a shader and whether they blend, batch by batch.
void GlPainter::FindRuns(const Pieces& pieces) {
    // Most sprites are drawn in their own colours, and multiplying by white costs each of their pixels.
    const auto kindOf = [&](uint32_t quad) {
        const auto corners = pieces.CornersOf(quad);
        const bool tinted = std::any_of(corners.begin(), corners.end(), [](const Drawing::Vertex& corner) {
            return corner.color != std::array<uint8_t, 4>{255, 255, 255, 255};
        });
        return Run{.slot = static_cast<int>(corners[0].slot),
                   .still = pieces.stills[quad],
                   .distanceField = corners[0].sharpness > 0,
                   .tinted = tinted,
                   .cover = pieces.covers[quad]};
    };
    runs_.clear();
    batchRuns_.clear();
    uint32_t first = 0;
    for (const uint32_t end : pieces.batchEnds) {
        for (uint32_t next = first + 1; first < end; first = next++) {
            Run run = kindOf(first);
            while (next < end && next - first < Drawing::kMaxBatchQuads && kindOf(next).SameKind(run)) ++next;
            run.first = first;
            run.count = next - first;
            if (run.cover != Cover::Hidden) runs_.push_back(run);
        }
        batchRuns_.push_back(static_cast<uint32_t>(runs_.size()));
    }
}

void GlPainter::PaintRun(const Drawing& drawing, const Drawing::Batch& batch, const Run& run) {
    if (run.still >= 0) {
        glActiveTexture(GL_TEXTURE0 + GlShader::kTextureUnit);
        glBindTexture(GL_TEXTURE_2D, stills_[static_cast<size_t>(run.still)].name);
        pipeline_->Draw(drawing.Size(), batch, {.textured = true, .tinted = false}, run.cover == Cover::Opaque,
                        run.first, run.count);
        return;
    }
    const Texture* texture = run.slot >= 0 ? &Find(batch.textures[static_cast<size_t>(run.slot)]) : nullptr;
    if (texture) Bind(GlShader::kTextureUnit, batch.textures[static_cast<size_t>(run.slot)]);
    const GlShader::Kind shader{.textured = texture != nullptr,
                                .mipmapped = texture && texture->mipmapped,
                                .distanceField = run.distanceField,
                                .masked = batch.mask.has_value(),
                                .tinted = run.tinted || texture == nullptr};
    pipeline_->Draw(drawing.Size(), batch, shader, run.cover == Cover::Opaque, run.first, run.count);
}

namespace {

// A quad that covers this share of the picture or more is painted as a still once it stays the same, at most this
// many of them at once: each holds a texture as large as what it paints.
constexpr float kStillShare = 1.0f / 8;
constexpr size_t kMostStills = 4;

// A new texture to paint a still into, sampled at its nearest texels, as the framebuffer while it lasts.
class StillTarget {
public:
    explicit StillTarget(PixelSize size) : texture(MakeTexture({size.x, size.y, 4, {}})) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before_);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    StillTarget(const StillTarget&) = delete;
    StillTarget& operator=(const StillTarget&) = delete;
    ~StillTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(before_));
        glDeleteFramebuffers(1, &framebuffer_);
    }

    const GLuint texture;

private:
    GLint before_ = 0;
    GLuint framebuffer_ = 0;
};

bool IsWhite(std::span<const Drawing::Vertex> corners) {
    return std::all_of(corners.begin(), corners.end(), [](const Drawing::Vertex& corner) {
        return corner.color == std::array<uint8_t, 4>{255, 255, 255, 255};
    });
}

}  // namespace

// A large quad becomes a still on the second frame in a row that draws it the same, so that one that moves, as
// the map does under a finger, never pays for painting one.
void GlPainter::FindStills(const Drawing& drawing) {
    quadStills_.assign(covers_.size(), -1);
    for (Still& still : stills_) still.used = still.back;
    const PixelSize picture = drawing.Size();
    const Rect all{Vec2(0), Vec2(picture)};
    const float least = static_cast<float>(picture.x) * static_cast<float>(picture.y) * kStillShare;
    const auto vertices = drawing.Vertices();
    std::vector<std::pair<uint32_t, const Drawing::Batch*>> found;
    large_.clear();
    for (const Drawing::Batch& batch : drawing.Batches()) {
        if (batch.mask) continue;
        for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            if (backShown_ && inBack_[quad]) continue;
            const auto corners = vertices.subspan(size_t{quad} * 4, 4);
            if (corners[0].slot < 0 || corners[0].sharpness > 0) continue;
            const Rect shown = BoundsOf(corners).Intersection(all);
            if (shown.Empty() || shown.Width() * shown.Height() < least) continue;
            Drawn drawn{{corners[0], corners[1], corners[2], corners[3]},
                        batch.textures[static_cast<size_t>(corners[0].slot)],
                        picture};
            const auto still = std::find_if(stills_.begin(), stills_.end(),
                                            [&](const Still& painted) { return painted.drawn == drawn; });
            if (still != stills_.end()) still->used = true;
            found.emplace_back(quad, &batch);
            large_.push_back(drawn);
        }
    }
    for (auto still = stills_.begin(); still != stills_.end();) {
        if (still->used) {
            ++still;
        } else {
            discarded_.push_back(still->name);
            still = stills_.erase(still);
        }
    }
    std::vector<Drawn> waiting;
    for (size_t index = 0; index < found.size(); ++index) {
        const Drawn& drawn = large_[index];
        auto still =
            std::find_if(stills_.begin(), stills_.end(), [&](const Still& painted) { return painted.drawn == drawn; });
        if (still == stills_.end()) {
            if (stills_.size() >= kMostStills ||
                std::find(lastLarge_.begin(), lastLarge_.end(), drawn) == lastLarge_.end()) {
                waiting.push_back(drawn);
                continue;
            }
            const uint32_t quad = found[index].first;
            stills_.push_back(PaintStill(drawing, *found[index].second, drawn, covers_[quad] == Cover::Opaque));
            still = stills_.end() - 1;
        }
        quadStills_[found[index].first] = static_cast<int>(still - stills_.begin());
    }
    lastLarge_ = std::move(waiting);
    if (backShown_) {
        const auto back = std::find_if(stills_.begin(), stills_.end(), [](const Still& still) { return still.back; });
        quadStills_[0] = static_cast<int>(back - stills_.begin());
    }
}

// The quad alone, into a texture as large as what it paints of the picture, pixel for pixel as the picture would have
// it.
GlPainter::Still GlPainter::PaintStill(const Drawing& drawing, const Drawing::Batch& batch, const Drawn& drawn,
                                       bool opaque) {
    Still still{.drawn = drawn, .version = ++versions_};
    const Rect shown = BoundsOf(drawn.corners).Intersection({Vec2(0), Vec2(drawn.picture)});
    still.origin = PixelSize(glm::floor(shown.min));
    still.size = PixelSize(glm::ceil(shown.max)) - still.origin;
    const StillTarget target(still.size);
    still.name = target.texture;
    glViewport(-still.origin.x, -still.origin.y, drawn.picture.x, drawn.picture.y);
    glDisable(GL_SCISSOR_TEST);
    // What blends keeps its own colours and cover, to blend as it would have over what lies under it.
    if (!opaque) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Bind(GlShader::kTextureUnit, drawn.texture);
    glBufferData(GL_ARRAY_BUFFER, sizeof drawn.corners, drawn.corners.data(), GL_STREAM_DRAW);
    pipeline_->Draw(drawing.Size(), batch,
                    {.textured = true, .mipmapped = Find(drawn.texture).mipmapped, .tinted = !IsWhite(drawn.corners)},
                    opaque, 0, 1);
    return still;
}

// The still of the back in the first quad's place: one opaque quad over the picture. It is not cut around what is
// painted over it, so that something small coming or going over it repaints only itself.
void GlPainter::CutBack(const Drawing& drawing) {
    const Still& back = stills_[static_cast<size_t>(quadStills_[0])];
    const auto first = static_cast<uint32_t>(backCovers_.size());
    if (!cover_.Hides({Vec2(0), Vec2(drawing.Size())})) {
        backPieces_.insert(backPieces_.end(), back.drawn.corners.begin(), back.drawn.corners.end());
        backCovers_.push_back(Cover::Opaque);
    }
    quadPieces_[0] = {first, static_cast<uint32_t>(backCovers_.size())};
}

void GlPainter::Forget(TextureId texture) {
    std::erase_if(cuts_, [&](const Cuts& cuts) { return cuts.texture == texture; });
    std::erase_if(lastLarge_, [&](const Drawn& drawn) { return drawn.texture == texture; });
    std::erase_if(stills_, [&](const Still& still) {
        if (still.drawn.texture != texture) return false;
        discarded_.push_back(still.name);
        return true;
    });
}

// Whether every pixel of the quad comes out opaque: its colour is, and so is each texel that filtering could reach
// from the part of the texture that it shows.
bool GlPainter::IsOpaque(const Drawing& drawing, const Drawing::Batch& batch, uint32_t quad) {
    const auto corners = drawing.Vertices().subspan(size_t{quad} * 4, 4);
    for (const Drawing::Vertex& corner : corners) {
        if (corner.color[3] != 255 || corner.sharpness > 0) return false;
    }
    if (batch.mask) return false;
    if (corners[0].slot < 0) return true;
    const Texture& texture = Find(batch.textures[static_cast<size_t>(corners[0].slot)]);
    if (texture.name == 0) return false;

    Vec2 low = corners[0].uv;
    Vec2 high = corners[0].uv;
    for (const Drawing::Vertex& corner : corners) {
        low = glm::min(low, corner.uv);
        high = glm::max(high, corner.uv);
    }
    const auto [first, last] = texture.coverage.Reached(low, high);
    return texture.coverage.AllOpaque(first, last);
}

namespace {

uint64_t Mix(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * 0xff51afd7ed558ccdULL;
    return hash ^ (hash >> 29);
}

// Of what a piece or a quad samples, and where.
template <typename T>
uint64_t CornersOf(const T& piece) {
    uint64_t hash = Mix(static_cast<uint64_t>(piece.texture), piece.version);
    std::array<uint32_t, sizeof piece.corners / sizeof(uint32_t)> words{};
    std::memcpy(words.data(), piece.corners.data(), sizeof piece.corners);
    for (const uint32_t word : words) hash = Mix(hash, word);
    return hash;
}

template <typename T>
uint64_t HashOf(const T& piece) {
    return Mix(CornersOf(piece), static_cast<uint64_t>(piece.cover));
}

// Damage close together is repainted as one region, since each region costs the renderer a pass of its own; where
// it is spread wide, the picture is repainted whole.
constexpr int64_t kJoinedWaste = 64 * 64;
constexpr size_t kMostRegions = 8;
constexpr int64_t kWholeShare = 2;  // of the picture, in halves

void AddRegion(std::vector<PixelBox>& regions, PixelBox box) {
    if (box.Empty()) return;
    const auto waste = [](const PixelBox& one, const PixelBox& other) {
        return one.Union(other).Area() - one.Area() - other.Area();
    };
    for (auto joined = regions.begin(); joined != regions.end();) {
        if (waste(*joined, box) <= kJoinedWaste) {
            box = joined->Union(box);
            regions.erase(joined);
            joined = regions.begin();
        } else {
            ++joined;
        }
    }
    regions.push_back(box);
    if (regions.size() <= kMostRegions) return;
    std::pair<size_t, size_t> cheapest{0, 1};
    for (size_t one = 0; one < regions.size(); ++one) {
        for (size_t other = one + 1; other < regions.size(); ++other) {
            if (waste(regions[one], regions[other]) < waste(regions[cheapest.first], regions[cheapest.second])) {
                cheapest = {one, other};
            }
        }
    }
    regions[cheapest.first] = regions[cheapest.first].Union(regions[cheapest.second]);
    regions.erase(regions.begin() + static_cast<ptrdiff_t>(cheapest.second));
}

// Which of the pieces, in order, keep their order among themselves: the longest run of rising places in the frame
// before.
std::vector<bool> KeptInOrder(std::span<const int> before) {
    std::vector<int> ends;  // of each length of run found, the piece that ends the run with the lowest place
    std::vector<int> previous(before.size(), -1);
    for (int piece = 0; piece < static_cast<int>(before.size()); ++piece) {
        if (before[static_cast<size_t>(piece)] < 0) continue;
        const auto longer =
            std::lower_bound(ends.begin(), ends.end(), before[static_cast<size_t>(piece)],
                             [&](int end, int place) { return before[static_cast<size_t>(end)] < place; });
        if (longer != ends.begin()) previous[static_cast<size_t>(piece)] = *(longer - 1);
        if (longer == ends.end()) {
            ends.push_back(piece);
        } else {
            *longer = piece;
        }
    }
    std::vector<bool> kept(before.size(), false);
    for (int piece = ends.empty() ? -1 : ends.back(); piece >= 0; piece = previous[static_cast<size_t>(piece)]) {
        kept[static_cast<size_t>(piece)] = true;
    }
    return kept;
}

// How near a corner must come to where a move by whole pixels takes it: close enough that no pixel shows the
// difference, far enough for the rounding of a transform that moved.
constexpr float kMoveSlack = 1.0f / 64;
// A move is taken when the quads that made it paint this share of the picture or more (in parts of it): less of it
// costs less to repaint than to copy the whole.
constexpr int64_t kLeastMovedShare = 2;

uint64_t WordOf(float value) {
    uint32_t word = 0;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

// What a quad samples and how, and its shape, but not where it stands; 0 for one whose corners are not all finite.
template <typename T>
uint64_t LookOf(const T& placed) {
    uint64_t hash = Mix(static_cast<uint64_t>(placed.texture), placed.version);
    for (const Drawing::Vertex& corner : placed.corners) {
        const Vec2 from = (corner.position - placed.corners[0].position) / kMoveSlack;
        if (!std::isfinite(from.x) || !std::isfinite(from.y) || std::abs(from.x) > 1e9f || std::abs(from.y) > 1e9f) {
            return 0;
        }
        hash = Mix(hash, static_cast<uint64_t>(std::llround(from.x)));
        hash = Mix(hash, static_cast<uint64_t>(std::llround(from.y)));
        hash = Mix(hash, WordOf(corner.uv.x) << 32 | WordOf(corner.uv.y));
        uint32_t color = 0;
        std::memcpy(&color, corner.color.data(), sizeof color);
        hash = Mix(hash, uint64_t{color} << 32 | WordOf(corner.sharpness));
        hash = Mix(hash, WordOf(corner.edge));
    }
    if (placed.mask) hash = Mix(hash, static_cast<uint64_t>(placed.mask->texture) * 2 + (placed.mask->hole ? 1 : 0));
    return hash | 1;
}

bool Near(Vec2 one, Vec2 other) {
    return !glm::any(glm::greaterThan(glm::abs(one - other), Vec2(kMoveSlack)));
}

// Whether the quad paints what the other painted the frame before, moved by whole pixels, wherever the picture moved
// holds pixels: the same texels in the same colours, and cut by the scissor alike.
template <typename T>
bool MovedBy(const T& now, const T& before, PixelSize by, const PixelBox& valid, PixelSize picture) {
    if (now.look != before.look || now.texture != before.texture || now.version != before.version ||
        now.maskVersion != before.maskVersion || now.mask.has_value() != before.mask.has_value()) {
        return false;
    }
    const Vec2 step(by);
    for (size_t corner = 0; corner < now.corners.size(); ++corner) {
        const Drawing::Vertex& one = now.corners[corner];
        const Drawing::Vertex& other = before.corners[corner];
        if (!Near(one.position, other.position + step) || one.uv != other.uv || one.color != other.color ||
            one.sharpness != other.sharpness || one.edge != other.edge) {
            return false;
        }
    }
    if (now.mask) {
        const AlphaMask& one = *now.mask;
        const AlphaMask& other = *before.mask;
        if (one.texture != other.texture || one.uv != other.uv || one.hole != other.hole ||
            !Near(one.area.min, other.area.min + step) || !Near(one.area.max, other.area.max + step)) {
            return false;
        }
    }
    const PixelBox reach = PixelsOf(BoundsOf(now.corners), picture).Intersection(valid);
    const PixelBox cut = now.scissor.Intersection(reach);
    const PixelBox cutBefore = PixelBox{before.scissor.min + by, before.scissor.max + by}.Intersection(reach);
    return (cut.Empty() && cutBefore.Empty()) || cut == cutBefore;
}

constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kDrawFramebuffer = 0x8CA9;
using BlitFramebuffer = void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);

}  // namespace

namespace {

// How far around a change that let a still go is restless: text that changes, as a counter or a clock, comes back in
// glyphs of other widths.
constexpr int kRestlessMargin = 8;
constexpr size_t kMostRestless = 64;  // the oldest go first
// A quad that has stayed the same this long is a part of a still even where it lies among what is restless, as the
// tiles under a level's cars that play their clips.
constexpr auto kSettled = std::chrono::seconds(10);
// A change over this share of the picture or more (in parts of it) makes nothing restless.
constexpr int64_t kRestlessShare = 4;
// A still of the back held is painted anew with more quads only where those cover this share of the picture more (in
// parts of it), since painting it costs about as much as painting all that it holds.
constexpr int64_t kBackGrowth = 4;
// A quad that changes is painted over the still of the back, so where it lies under quads of the still, those are
// painted again after it, in their order, there only. That is worth it for a quad of the still as large as this share
// of the picture or more (in parts of it), as a popup's dimming over a map's pin; a smaller one over a quad that
// changes is left out of the still instead. A still stays only while what is so painted again covers less than this
// other share of the picture.
constexpr int64_t kRepairedShare = 16;
constexpr int64_t kMostRepairedShare = 4;

template <typename T>
uint64_t PlaceOf(const T& placed) {
    const uint64_t hash = Mix(CornersOf(placed), placed.maskVersion);
    return Mix(hash,
               static_cast<uint64_t>(placed.scissor.min.x) << 48 ^ static_cast<uint64_t>(placed.scissor.min.y) << 32 ^
                   static_cast<uint64_t>(placed.scissor.max.x) << 16 ^ static_cast<uint64_t>(placed.scissor.max.y));
}

// Whether the quad paints the same pixels as the other: the same corners and texels, cut alike.
template <typename T>
bool SamePlace(const T& one, const T& other) {
    return one.corners == other.corners && one.texture == other.texture && one.version == other.version &&
           one.mask == other.mask && one.maskVersion == other.maskVersion && one.scissor == other.scissor;
}

// Of each one, the first of the others that it is the same as and that no other took, where those that are keep their
// order; or -1.
// Most frames draw what the one before drew, in its order, but for a few quads in the middle (a pin, a pulsing
// button, a car): what they share at the front and at the back is paired in place, and only what lies between is
// looked up by its hash. Pairing in place keeps the order, so what is paired so stays paired.
template <typename T, typename Hash, typename Same>
std::vector<int> Matched(std::span<const T> now, std::span<const T> before, Hash hash, Same same) {
    std::vector<int> places(now.size(), -1);
    size_t front = 0;
    while (front < now.size() && front < before.size() && same(before[front], now[front])) {
        places[front] = static_cast<int>(front);
        ++front;
    }
    size_t back = 0;
    while (back < now.size() - front && back < before.size() - front &&
           same(before[before.size() - 1 - back], now[now.size() - 1 - back])) {
        places[now.size() - 1 - back] = static_cast<int>(before.size() - 1 - back);
        ++back;
    }
    const size_t nowEnd = now.size() - back;
    const size_t beforeEnd = before.size() - back;
    if (front == nowEnd || front == beforeEnd) return places;

    std::vector<std::pair<uint64_t, int>> sorted;
    sorted.reserve(beforeEnd - front);
    for (size_t one = front; one < beforeEnd; ++one) sorted.emplace_back(hash(before[one]), static_cast<int>(one));
    std::sort(sorted.begin(), sorted.end());
    std::vector<bool> taken(before.size(), false);
    std::vector<int> middle(nowEnd - front, -1);
    for (size_t one = front; one < nowEnd; ++one) {
        const uint64_t hashed = hash(now[one]);
        for (auto equal = std::lower_bound(sorted.begin(), sorted.end(), std::pair{hashed, -1});
             equal != sorted.end() && equal->first == hashed; ++equal) {
            const auto place = static_cast<size_t>(equal->second);
            if (taken[place] || !same(before[place], now[one])) continue;
            taken[place] = true;
            middle[one - front] = equal->second;
            break;
        }
    }
    const std::vector<bool> kept = KeptInOrder(middle);
    for (size_t one = 0; one < middle.size(); ++one) {
        if (kept[one]) places[front + one] = middle[one];
    }
    return places;
}

template <typename T>
std::vector<int> Matched(std::span<const T> now, std::span<const T> before) {
    return Matched(now, before, PlaceOf<T>, SamePlace<T>);
}

Rect RectOf(const PixelBox& box) {
    return {Vec2(box.min), Vec2(box.max)};
}

// Whether the quad lies inside the box, the part of it outside the picture too.
template <typename T>
bool Inside(const T& placed, const PixelBox& box) {
    const Rect bounds = BoundsOf(placed.corners);
    return bounds.min.x >= static_cast<float>(box.min.x) && bounds.min.y >= static_cast<float>(box.min.y) &&
           bounds.max.x <= static_cast<float>(box.max.x) && bounds.max.y <= static_cast<float>(box.max.y);
}

}  // namespace

// The quads that stay the same from frame to frame, as a level's board does under what moves on it or under a popup
// fading in, are painted once into a texture as large as the picture, over its background, and from then on copied
// from it texel for texel, as a large quad's still is, at the back of the picture. What the still paints is painted
// before all else, so where a quad that it does not paint, one that changes, lies under quads that it does, those are
// either left out of it or painted again over that one. Such a still begins on the second frame in a
// row that draws its quads the same, and a quad of it that changes lets it go. What lies around a quad that changed
// after it had stayed the same is left out of it, until the quad at the very back changes, as it does on another
// screen: what changes now and then, a counter, a clock or an idle clip, would otherwise have the back painted anew
// each time.
void GlPainter::FindBack(const Drawing& drawing) {
    const std::span<const Placed> now = nowPlaced_;
    const bool anotherScreen = now.empty() || drawing.Background() != lastBack_.background ||
                               drawing.Size() != lastBack_.picture || lastBack_.quads.empty() ||
                               !SamePlace(now[0], lastBack_.quads[0]);
    if (anotherScreen) restless_.clear();
    FindHidden(drawing);
    const std::vector<int> before = TrackChanges(drawing, anotherScreen);
    KeepBack(drawing, before);
    if (!anotherScreen && WantsBack(drawing, before)) FormBack(drawing, before);
    lastBack_ = {.quads = {now.begin(), now.end()}, .background = drawing.Background(), .picture = drawing.Size()};
    std::swap(lastSame_, nowSame_);
    std::swap(lastSince_, nowSince_);
}

// The quads that opaque rectangles painted after them hide, which no one sees change. What stands over the layer of a
// picture that moves hides nothing of it.
void GlPainter::FindHidden(const Drawing& drawing) {
    std::swap(lastHidden_, hidden_);
    hidden_.assign(nowPlaced_.size(), false);
    if (layerEnd_ > 0) return;
    const auto vertices = drawing.Vertices();
    hiddenCover_.Reset(drawing.Size());
    const auto& batches = drawing.Batches();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        for (uint32_t quad = batch->firstQuad + batch->quadCount; quad-- > batch->firstQuad;) {
            const auto corners = vertices.subspan(size_t{quad} * 4, 4);
            const Rect shown = ShownOf(*batch, corners);
            hidden_[quad] = hiddenCover_.Hides(shown);
            if (!hidden_[quad] && covers_[quad] == Cover::Opaque && IsRectangle(corners)) hiddenCover_.Add(shown);
        }
    }
}

// Of each quad, the one of the frame before that it is the same as, or -1; and for how many frames in a row it has
// been the same. Where something changes after it stayed the same is restless from then on, unless much of the picture
// changes at once, as when a popup comes or goes.
std::vector<int> GlPainter::TrackChanges(const Drawing& drawing, bool anotherScreen) {
    const std::span<const Placed> now = nowPlaced_;
    const PixelBox all{PixelSize(0), drawing.Size()};
    const auto time = std::chrono::steady_clock::now();
    nowSame_.assign(now.size(), 0);
    nowSince_.assign(now.size(), time);
    if (anotherScreen) return std::vector<int>(now.size(), -1);
    std::vector<int> before = Matched(now, std::span<const Placed>(lastBack_.quads));
    std::vector<bool> came(lastBack_.quads.size(), false);
    for (size_t quad = 0; quad < now.size(); ++quad) {
        if (before[quad] < 0) continue;
        came[static_cast<size_t>(before[quad])] = true;
        nowSame_[quad] = lastSame_[static_cast<size_t>(before[quad])] + 1;
        nowSince_[quad] = lastSince_[static_cast<size_t>(before[quad])];
    }
    std::vector<PixelBox> changed;
    for (size_t quad = 0; quad < came.size(); ++quad) {
        if (!came[quad] && lastSame_[quad] >= 2 && !lastHidden_[quad]) changed.push_back(lastBack_.quads[quad].pixels);
    }
    if (AreaOf(changed) * kRestlessShare >= all.Area()) return before;
    // Each apart, so that what lies between two of them stays a part of the still.
    const auto holds = [](const PixelBox& one, const PixelBox& other) { return one.Intersection(other) == other; };
    for (const PixelBox& box : changed) {
        const PixelBox around =
            PixelBox{box.min - PixelSize(kRestlessMargin), box.max + PixelSize(kRestlessMargin)}.Intersection(all);
        if (std::any_of(restless_.begin(), restless_.end(), [&](const PixelBox& r) { return holds(r, around); })) {
            continue;
        }
        std::erase_if(restless_, [&](const PixelBox& r) { return holds(around, r); });
        restless_.push_back(around);
        if (restless_.size() > kMostRestless) restless_.erase(restless_.begin());
    }
    return before;
}

// The still held stays while its quads all come again, in their order, and what is to be painted again over the quads
// that it does not paint stays small.
void GlPainter::KeepBack(const Drawing& drawing, std::span<const int> before) {
    const std::span<const Placed> now = nowPlaced_;
    backShown_ = false;
    repairs_.clear();
    std::swap(lastInBack_, inBack_);
    inBack_.assign(now.size(), false);
    const auto held = std::find_if(stills_.begin(), stills_.end(), [](const Still& still) { return still.back; });
    if (held == stills_.end()) return;
    // The frame before showed it, so its quads are those that are the same as its quads there, in the same order.
    size_t came = 0;
    for (size_t quad = 0; quad < now.size(); ++quad) {
        if (before[quad] < 0 || !lastInBack_[static_cast<size_t>(before[quad])]) continue;
        inBack_[quad] = true;
        ++came;
    }
    if (layerEnd_ == 0 && came == back_.quads.size() && !now.empty() && inBack_[0] &&
        FindRepairs(inBack_, {PixelSize(0), drawing.Size()})) {
        backShown_ = true;
        return;
    }
    discarded_.push_back(held->name);
    stills_.erase(held);
    inBack_.assign(now.size(), false);
    repairs_.clear();
}

// The still costs a layer over the whole picture, sampled at its nearest texels: less than the quads that it stands
// for where they paint as much, filtered. It is painted only for a frame that is painted whole and follows two painted
// whole, as while a popup's dimming fades in: a frame that repaints a part of the picture would pay for all of it, and
// one painted whole as the still went would paint it again at once. It is painted with the first batch, so that batch
// must paint the whole picture.
bool GlPainter::WantsBack(const Drawing& drawing, std::span<const int> before) const {
    const PixelBox all{PixelSize(0), drawing.Size()};
    const auto& batches = drawing.Batches();
    if (paintedWhole_ < 2 || batches.empty() || batches.front().mask ||
        !(ScissorOf(batches.front()).Intersection(all) == all)) {
        return false;
    }
    if (wholeAsked_) return true;
    // Whether what changed since the frame before has it painted whole.
    int64_t changed = 0;
    std::vector<bool> came(lastBack_.quads.size(), false);
    for (size_t quad = 0; quad < before.size(); ++quad) {
        if (before[quad] >= 0) {
            came[static_cast<size_t>(before[quad])] = true;
        } else {
            changed += nowPlaced_[quad].pixels.Area();
        }
    }
    for (size_t quad = 0; quad < came.size(); ++quad) {
        if (!came[quad]) changed += lastBack_.quads[quad].pixels.Area();
    }
    return changed * kWholeShare >= all.Area();
}

// The quads that were the same on the frame before, but where something changes after it stayed the same, and but
// small ones over a quad that changes where nothing large that stays lies over it.
void GlPainter::FormBack(const Drawing& drawing, std::span<const int> before) {
    const std::span<const Placed> now = nowPlaced_;
    const PixelBox all{PixelSize(0), drawing.Size()};
    const auto old = std::chrono::steady_clock::now() - kSettled;
    const auto isSettled = [&](size_t quad) {
        return before[quad] >= 0 && (lastSince_[static_cast<size_t>(before[quad])] <= old ||
                                     std::none_of(restless_.begin(), restless_.end(),
                                                  [&](const PixelBox& box) { return Inside(now[quad], box); }));
    };
    // A still held is painted anew only where that adds much to it.
    if (backShown_) {
        int64_t more = 0;
        for (size_t quad = 0; quad < now.size(); ++quad) {
            if (!inBack_[quad] && isSettled(quad)) more += now[quad].pixels.Area();
        }
        if (more * kBackGrowth < all.Area()) return;
    }
    std::vector<bool> settled(now.size(), false);
    for (size_t quad = 0; quad < now.size(); ++quad) settled[quad] = isSettled(quad);
    const auto large = [&](size_t quad) { return now[quad].pixels.Area() * kRepairedShare >= all.Area(); };
    // Where a quad that changes lies under a large one that stays, everything there is painted again in its order, so
    // what is small over it may stay in the still as well.
    std::vector<bool> repaired(now.size(), false);
    backCover_.Reset(drawing.Size());
    for (size_t quad = now.size(); quad-- > 0;) {
        repaired[quad] = backCover_.Meets(RectOf(now[quad].pixels));
        if (settled[quad] && large(quad)) backCover_.Add(RectOf(now[quad].pixels));
    }
    std::vector<bool> wanted(now.size(), false);
    int64_t area = 0;
    int64_t heldArea = 0;
    size_t count = 0;
    backCover_.Reset(drawing.Size());
    for (size_t quad = 0; quad < now.size(); ++quad) {
        const PixelBox& pixels = now[quad].pixels;
        if (inBack_[quad]) heldArea += pixels.Area();
        if (settled[quad] && (large(quad) || !backCover_.Meets(RectOf(pixels)))) {
            wanted[quad] = true;
            area += pixels.Area();
            ++count;
        } else if (!repaired[quad] && !hidden_[quad]) {
            backCover_.Add(RectOf(pixels));
        }
    }
    if (!wanted[0] || count < 2 || area < all.Area() || (backShown_ && (area - heldArea) * kBackGrowth < all.Area())) {
        return;
    }
    const std::vector<PixelBox> heldRepairs = repairs_;
    if (!FindRepairs(wanted, all)) {
        repairs_ = heldRepairs;
        return;
    }
    std::erase_if(stills_, [&](const Still& still) {
        if (still.back) discarded_.push_back(still.name);
        return still.back;
    });
    stills_.push_back(PaintBack(drawing, wanted));
    back_ = {.background = drawing.Background(), .picture = drawing.Size()};
    for (size_t quad = 0; quad < now.size(); ++quad) {
        if (wanted[quad]) back_.quads.push_back(now[quad]);
    }
    inBack_ = std::move(wanted);
    backShown_ = true;
}

// Where a quad that the still of the back does not paint lies under one that it does, which must be painted again
// after it there; or false where that is too much.
bool GlPainter::FindRepairs(const std::vector<bool>& inBack, const PixelBox& all) {
    repairs_.clear();
    // What the still paints before the first quad that it does not is painted over by that quad, as it should be.
    const size_t first = static_cast<size_t>(std::find(inBack.begin(), inBack.end(), false) - inBack.begin());
    if (first >= nowPlaced_.size()) return true;
    backCover_.Reset(all.max);
    for (size_t quad = nowPlaced_.size(); quad-- > first;) {
        const PixelBox& pixels = nowPlaced_[quad].pixels;
        if (inBack[quad]) {
            backCover_.Add(RectOf(pixels));
        } else if (!hidden_[quad] && backCover_.Meets(RectOf(pixels))) {
            AddRegion(repairs_, pixels);
        }
    }
    if (AreaOf(repairs_) * kMostRepairedShare < all.Area()) return true;
    repairs_.clear();
    return false;
}

// The back's quads over the background, each painted as it would be into the picture, in its batch's scissor and
// under its mask.
GlPainter::Still GlPainter::PaintBack(const Drawing& drawing, const std::vector<bool>& quads) {
    const PixelSize picture = drawing.Size();
    const PixelBox all{PixelSize(0), picture};
    const auto corner = [far = Vec2(picture)](Vec2 at) {
        return Drawing::Vertex{
            .position = at, .uv = at / far, .color = {255, 255, 255, 255}, .slot = 0, .sharpness = 0, .edge = 0.5f};
    };
    Still still{.drawn = {{corner({0, 0}), corner({picture.x, 0}), corner(Vec2(picture)), corner({0, picture.y})},
                          TextureId::None,
                          picture},
                .size = picture,
                .version = ++versions_,
                .back = true};
    const StillTarget target(picture);
    still.name = target.texture;
    const auto vertices = drawing.Vertices();
    Pieces painted;
    for (const Drawing::Batch& batch : drawing.Batches()) {
        for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            if (quads[quad]) painted.Add(vertices.subspan(size_t{quad} * 4, 4), covers_[quad], -1);
        }
        painted.EndBatch();
    }
    PaintRegion(drawing, PixelSize(0), all, painted);
    return still;
}

// A pixel that no piece which changed, came, went or moved in the order could paint shows the same pieces in the same
// order as before, and so comes out the same.
std::vector<PixelBox> GlPainter::FindDamage(const Drawing& drawing, bool whole) {
    const PixelBox all{PixelSize(0), drawing.Size()};
    const auto& batches = drawing.Batches();
    nowPainted_.clear();
    for (uint32_t piece = 0, index = 0; index < planned_.batchEnds.size(); ++index) {
        const Drawing::Batch& batch = batches[index];
        const PixelBox scissor = ScissorOf(batch).Intersection(all);
        const bool masked = batch.mask && batch.mask->texture != TextureId::None;
        const uint64_t maskVersion = masked ? Find(batch.mask->texture).version : 0;
        for (; piece < planned_.batchEnds[index]; ++piece) {
            if (planned_.covers[piece] == Cover::Hidden) continue;
            Painted& now = nowPainted_.emplace_back();
            const auto corners = planned_.CornersOf(piece);
            std::copy(corners.begin(), corners.end(), now.corners.begin());
            if (const int still = planned_.stills[piece]; still >= 0) {
                now.version = stills_[static_cast<size_t>(still)].version;
            } else if (now.corners[0].slot >= 0) {
                now.texture = batch.textures[static_cast<size_t>(now.corners[0].slot)];
                now.version = Find(now.texture).version;
            }
            now.cover = planned_.covers[piece];
            now.mask = batch.mask;
            now.maskVersion = maskVersion;
            const bool turned = now.texture != TextureId::None && now.cover == Cover::Blends && !IsRectangle(corners);
            now.pixels = (turned ? ShowingPixelsOf(corners, Find(now.texture).coverage, drawing.Size())
                                 : PixelsOf(BoundsOf(now.corners), drawing.Size()))
                             .Intersection(scissor);
        }
    }
    std::vector<PixelBox> regions;
    if (whole) {
        std::swap(lastPainted_, nowPainted_);
        return {all};
    }

    // Each piece now takes the first equal one of the frame before that no other took; where what they take is out of
    // order, both changed.
    const std::vector<int> places =
        Matched(std::span<const Painted>(nowPainted_), std::span<const Painted>(lastPainted_), HashOf<Painted>,
                std::equal_to<Painted>());
    std::vector<bool> taken(lastPainted_.size(), false);
    for (size_t piece = 0; piece < nowPainted_.size(); ++piece) {
        if (places[piece] >= 0) {
            taken[static_cast<size_t>(places[piece])] = true;
        } else {
            AddRegion(regions, nowPainted_[piece].pixels);
        }
    }
    for (size_t piece = 0; piece < lastPainted_.size(); ++piece) {
        if (!taken[piece]) AddRegion(regions, lastPainted_[piece].pixels);
    }
    std::swap(lastPainted_, nowPainted_);
    if (AreaOf(regions) * kWholeShare > all.Area()) return {all};
    return regions;
}

void GlPainter::KeepPlaced() {
    std::swap(lastPlaced_, nowPlaced_);
    lastLooked_ = std::exchange(nowLooked_, false);
}

// A frame in which most of what it paints stands where it stood, in the same order, moved nothing: most frames, which
// need not look further.
bool GlPainter::MostlyInPlace() const {
    int64_t stayed = 0;
    int64_t all = 0;
    for (size_t quad = 0; quad < nowPlaced_.size(); ++quad) {
        const Placed& now = nowPlaced_[quad];
        all += now.pixels.Area();
        if (quad < lastPlaced_.size() && lastPlaced_[quad].corners == now.corners &&
            lastPlaced_[quad].texture == now.texture) {
            stayed += now.pixels.Area();
        }
    }
    return stayed * 2 >= all;
}

void GlPainter::Look() {
    if (!std::exchange(nowLooked_, true)) {
        for (Placed& placed : nowPlaced_) placed.look = LookOf(placed);
    }
    if (!std::exchange(lastLooked_, true)) {
        for (Placed& placed : lastPlaced_) placed.look = LookOf(placed);
    }
    lastLooks_.clear();
    for (size_t quad = 0; quad < lastPlaced_.size(); ++quad) {
        lastLooks_.emplace_back(lastPlaced_[quad].look, static_cast<int>(quad));
    }
    std::sort(lastLooks_.begin(), lastLooks_.end());
}

void GlPainter::Place(const Drawing& drawing) {
    const PixelBox all{PixelSize(0), drawing.Size()};
    const auto vertices = drawing.Vertices();
    nowPlaced_.clear();
    nowLooked_ = false;
    for (const Drawing::Batch& batch : drawing.Batches()) {
        const bool masked = batch.mask && batch.mask->texture != TextureId::None;
        const uint64_t maskVersion = masked ? Find(batch.mask->texture).version : 0;
        for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const auto corners = vertices.subspan(size_t{quad} * 4, 4);
            Placed& placed = nowPlaced_.emplace_back();
            std::copy(corners.begin(), corners.end(), placed.corners.begin());
            if (corners[0].slot >= 0) {
                placed.texture = batch.textures[static_cast<size_t>(corners[0].slot)];
                placed.version = Find(placed.texture).version;
            }
            placed.mask = batch.mask;
            placed.maskVersion = maskVersion;
            placed.scissor = ScissorOf(batch).Intersection(all);
            placed.pixels = PixelsOf(BoundsOf(corners), drawing.Size()).Intersection(placed.scissor);
        }
    }
}

// Each quad votes, by the pixels that it paints, for how far it moved since the frame before: from each quad of that
// frame that looks the same, near it in the order, to it. The layer that moved ends with the last quad that moved so.
PixelSize GlPainter::FindMove(PixelSize picture) {
    constexpr ptrdiff_t kNearest = 4;  // looked at on either side of its own place in the order
    if (layer_.empty() && MostlyInPlace()) return PixelSize(0);
    Look();
    std::vector<std::pair<PixelSize, int64_t>> votes;
    int64_t stayed = 0;
    const auto steps = [&](size_t quad, const auto& vote) {
        const Placed& now = nowPlaced_[quad];
        if (now.look == 0) return;
        const auto first = std::lower_bound(lastLooks_.begin(), lastLooks_.end(), std::pair{now.look, INT_MIN});
        const auto end = std::upper_bound(first, lastLooks_.end(), std::pair{now.look, INT_MAX});
        const auto here = std::lower_bound(first, end, std::pair{now.look, static_cast<int>(quad)});
        for (auto other = here - std::min(kNearest, here - first); other != here + std::min(kNearest, end - here);
             ++other) {
            const Vec2 step =
                now.corners[0].position - lastPlaced_[static_cast<size_t>(other->second)].corners[0].position;
            const Vec2 whole = glm::round(step);
            if (!glm::any(glm::greaterThan(glm::abs(step - whole), Vec2(kMoveSlack)))) {
                vote(PixelSize(whole), static_cast<size_t>(other->second));
            }
        }
    };
    for (size_t quad = 0; quad < nowPlaced_.size(); ++quad) {
        const int64_t area = nowPlaced_[quad].pixels.Area();
        steps(quad, [&](PixelSize step, size_t) {
            if (step == PixelSize(0)) {
                stayed += area;
                return;
            }
            const auto cast = std::find_if(votes.begin(), votes.end(), [&](const auto& v) { return v.first == step; });
            if (cast == votes.end()) {
                votes.emplace_back(step, area);
            } else {
                cast->second += area;
            }
        });
    }
    const auto most = std::max_element(votes.begin(), votes.end(),
                                       [](const auto& one, const auto& other) { return one.second < other.second; });
    const bool moved = most != votes.end() && most->second > stayed &&
                       most->second * kLeastMovedShare >= int64_t{picture.x} * picture.y;
    const PixelSize by = moved ? most->first : PixelSize(0);
    // A layer that moved stays one while it stands still for a moment, as under a finger that pauses: it ends with
    // the last quad that stood still in it.
    if (!moved && layer_.empty()) return by;
    for (size_t quad = 0; quad < nowPlaced_.size(); ++quad) {
        steps(quad, [&](PixelSize step, size_t before) {
            if (step == by && (moved || before < layer_.size())) layerEnd_ = static_cast<uint32_t>(quad + 1);
        });
    }
    return by;
}

// As for a frame that did not move, but each quad of the frame before is taken to have moved with the picture, and
// what no pixel of the picture kept was moved into came into view.
std::vector<PixelBox> GlPainter::FindMovedDamage(PixelSize picture, PixelSize by, std::span<const Placed> now,
                                                 std::span<const Placed> before) {
    const PixelBox all{PixelSize(0), picture};
    const PixelBox valid = all.Intersection({by, picture + by});
    std::vector<std::pair<uint64_t, int>> looks;
    looks.reserve(before.size());
    for (size_t quad = 0; quad < before.size(); ++quad) looks.emplace_back(before[quad].look, static_cast<int>(quad));
    std::sort(looks.begin(), looks.end());
    std::vector<bool> taken(before.size(), false);
    std::vector<int> places(now.size(), -1);
    for (size_t quad = 0; quad < now.size(); ++quad) {
        if (now[quad].look == 0) continue;
        for (auto other = std::lower_bound(looks.begin(), looks.end(), std::pair{now[quad].look, INT_MIN});
             other != looks.end() && other->first == now[quad].look; ++other) {
            const auto place = static_cast<size_t>(other->second);
            if (taken[place] || !MovedBy(now[quad], before[place], by, valid, picture)) continue;
            taken[place] = true;
            places[quad] = other->second;
            break;
        }
    }
    std::vector<PixelBox> regions;
    const std::vector<bool> kept = KeptInOrder(places);
    for (size_t quad = 0; quad < now.size(); ++quad) {
        if (!kept[quad]) AddRegion(regions, now[quad].pixels);
    }
    for (size_t quad = 0; quad < before.size(); ++quad) {
        const PixelBox& was = before[quad].pixels;
        if (!taken[quad]) AddRegion(regions, PixelBox{was.min + by, was.max + by}.Intersection(all));
    }
    AddRegion(regions, {PixelSize(0), {picture.x, valid.min.y}});
    AddRegion(regions, {{0, valid.max.y}, picture});
    AddRegion(regions, {{0, valid.min.y}, {valid.min.x, valid.max.y}});
    AddRegion(regions, {{valid.max.x, valid.min.y}, {picture.x, valid.max.y}});
    return regions;
}

bool GlPainter::KeepPicture(PixelSize size) {
    keeps_ = keeps_ && Make(kept_, size);
    return keeps_;
}

bool GlPainter::Make(Kept& kept, PixelSize size) {
    if (kept.framebuffer != 0 && kept.size == size) return true;
    Release(kept);
    kept = {.texture = MakeTexture({size.x, size.y, 4, {}}), .size = size};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &kept.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept.texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.Framebuffer());
    if (!complete) Release(kept);
    return complete;
}

void GlPainter::Release(Kept& kept) {
    if (kept.framebuffer == 0) return;
    glDeleteFramebuffers(1, &kept.framebuffer);
    glDeleteTextures(1, &kept.texture);
    kept = {};
}

// From one texture into the other, which then becomes the picture kept: a plain copy, where drawing it would shade
// each pixel. What no pixel was moved into is left for the frame to paint.
bool GlPainter::MovePicture(PixelSize size, PixelSize by) {
    if (!Blitter() || !Make(moving_, size)) return false;
    const PixelBox to = PixelBox{PixelSize(0), size}.Intersection({by, size + by});
    const PixelBox from{to.min - by, to.max - by};
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(kReadFramebuffer, kept_.framebuffer);
    glBindFramebuffer(kDrawFramebuffer, moving_.framebuffer);
    reinterpret_cast<BlitFramebuffer>(blit_)(from.min.x, from.min.y, from.max.x, from.max.y, to.min.x, to.min.y,
                                             to.max.x, to.max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.Framebuffer());
    std::swap(kept_, moving_);
    moving_.holds = false;
    return true;
}

void* GlPainter::Blitter() {
    if (!std::exchange(askedForBlit_, true) && GlString(GL_VERSION).starts_with("OpenGL ES 3")) {
        blit_ = surface_.Function("glBlitFramebuffer");
    }
    return blit_;
}

// A copy from framebuffer to framebuffer where the context has one; else the picture as one opaque quad, each pixel
// its nearest texel.
void GlPainter::ShowPicture(const Drawing& drawing) {
    const PixelSize origin = surface_.ViewportOrigin();
    const PixelSize size = drawing.Size();
    glDisable(GL_SCISSOR_TEST);
    if (Blitter()) {
        glBindFramebuffer(kReadFramebuffer, kept_.framebuffer);
        glBindFramebuffer(kDrawFramebuffer, surface_.Framebuffer());
        if (origin != PixelSize(0)) Clear(kBars);
        reinterpret_cast<BlitFramebuffer>(blit_)(0, 0, size.x, size.y, origin.x, origin.y, origin.x + size.x,
                                                 origin.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, surface_.Framebuffer());
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.Framebuffer());
    if (origin != PixelSize(0)) Clear(kBars);
    glViewport(origin.x, origin.y, size.x, size.y);
    const auto corner = [far = Vec2(size)](Vec2 at) {
        return Drawing::Vertex{
            .position = at, .uv = at / far, .color = {255, 255, 255, 255}, .slot = 0, .sharpness = 0, .edge = 0.5f};
    };
    const std::array corners{corner({0, 0}), corner({size.x, 0}), corner(Vec2(size)), corner({0, size.y})};
    glActiveTexture(GL_TEXTURE0 + GlShader::kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, kept_.texture);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STREAM_DRAW);
    pipeline_->Draw(size, {}, {.textured = true, .tinted = false}, true, 0, 1);
}

}  // namespace Engine
