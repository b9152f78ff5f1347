/*
 * Breaks a sprite spread over an area into quads for the draw target. Tiling repeats the stretched
 * form, and stretching and slicing both end in DrawPart, which crops each rectangle and its share
 * of the sprite alike. DrawRadial builds its quads itself, since its pieces are triangles, and
 * takes no crop.
 */
#include "engine/render/sprite_shapes.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Limits the number of quads when a tile is tiny beside its area: the tiles grow instead.
constexpr float kMostTilesAcross = 128;

void DrawPart(const DrawTarget& target, const Sprite& sprite, const Rect& area, const Rect& part, const Rect& crop) {
    const Rect shown = area.Intersection(crop);
    // Also keeps an area without width or height from being divided by below.
    if (shown.Empty()) return;
    // Cropping must cut the picture, not squeeze it: with an area from 0 to 10 and a crop from 5,
    // the right half of the part is shown.
    const auto partAt = [&](Vec2 point) { return part.min + (point - area.min) / area.Size() * part.Size(); };
    target.Add(shown, sprite, {partAt(shown.min), partAt(shown.max)});
}

// Where a ray from the centre leaves the unit square.
Vec2 RimAt(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    // Dividing by the larger component puts the point on an edge: an eighth of a turn gives the
    // corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void DrawStretched(const DrawTarget& target, const Sprite& sprite, const Rect& area, const Rect& crop) {
    DrawPart(target, sprite, area, {{0, 0}, {1, 1}}, crop);
}

void DrawSliced(const DrawTarget& target, const Sprite& sprite, const Rect& area, float scale, const Rect& crop) {
    const Insets& border = sprite.Border();
    if (border == Insets{}) return DrawStretched(target, sprite, area, crop);
    // The caps of a sprite that is sliced one way only grow with its breadth, so that a pill stays a pill.
    for (int axis = 0; axis < 2; ++axis) {
        // A 60 by 20 pill with side borders of 10, drawn 5 wide and 1 high, gets scale 0.05 and
        // caps 0.5 wide.
        if (border.Total()[axis] == 0) scale = area.Size()[axis] / sprite.Size()[axis];
    }
    // Both axes shrink together, so that round corners stay round.
    for (int axis = 0; axis < 2; ++axis) {
        // At most the borders fill the area exactly; the middle strip is then empty and DrawPart
        // skips it.
        if (border.Total()[axis] > 0) scale = std::min(scale, area.Size()[axis] / border.Total()[axis]);
    }
    // Four cuts along each axis, in the node's units here and in fractions of the sprite below.
    // Equal indexes must mean the same cut.
    const Vec2 edges[] = {area.min, area.min + border.Min() * scale, area.max - border.Max() * scale, area.max};
    const Vec2 parts[] = {Vec2(0), border.Min() / sprite.Size(), 1.0f - border.Max() / sprite.Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            DrawPart(target, sprite, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                     {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}, crop);
        }
    }
}

void DrawTiled(const DrawTarget& target, const Sprite& sprite, const Rect& area, float scale, const Rect& crop) {
    if (!sprite || area.Empty()) return DrawStretched(target, sprite, area, crop);
    const Vec2 tile = glm::max(sprite.Size() * scale, area.Size() / kMostTilesAcross);
    // Rounded up, so the last tile may stick out and is cropped: an area 10 wide with tiles of 4
    // takes three, the last showing its left half.
    const glm::ivec2 count = glm::ceil(area.Size() / tile);
    const auto corner = [&](int x, int y) { return area.min + tile * Vec2(x, y); };
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            DrawStretched(target, sprite, {corner(x, y), corner(x + 1, y + 1)}, area.Intersection(crop));
        }
    }
}

void DrawRadial(const DrawTarget& target, const Sprite& sprite, const Rect& area, int firstQuarter, float turns) {
    const float start = static_cast<float>(firstQuarter) / 4;
    const auto rimAfter = [&](float swept) {
        // Stops at the end of the sweep and gives it its direction: for -0.3 turns the third
        // triangle ends at 0.3 clockwise, not at 0.375.
        return RimAt(start + std::copysign(std::min(swept, std::abs(turns)), turns));
    };
    // A triangle for each eighth of a turn: within one the rim is a straight line.
    for (int eighth = 0; eighth < 8 && static_cast<float>(eighth) / 8 < std::abs(turns); ++eighth) {
        const Vec2 end = rimAfter(static_cast<float>(eighth + 1) / 8);
        // A quad needs four corners, so the last is doubled and its second triangle has no area.
        const Vec2 points[] = {Vec2(0.5f), rimAfter(static_cast<float>(eighth) / 8), end, end};
        Quad quad;
        for (size_t i = 0; i < 4; ++i) {
            quad.corners[i] = target.localToScreen.Apply(area.min + points[i] * area.Size());
            quad.uvs[i] = sprite.UvAt(points[i]);
        }
        quad.texture = sprite.Texture();
        quad.color = target.tint;
        quad.additive = target.additive;
        target.drawing.Add(quad);
    }
}

}  // namespace Engine
