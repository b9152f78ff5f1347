/*
 * Works out which frame pieces surround a cell by asking which of its eight neighbours lie outside
 * the board. The top and bottom come first, then the left and right sides by one shared rule with
 * mirrored names. The returned views point at string literals, so they stay valid after the call.
 */
#include "app/common/model/sprite_utils.h"
#include "app/game/board/ground.h"

namespace Vantor::FrameParser {
namespace {

struct Side {
    int dx;
    std::string_view kerb, shadow, topCorner, topJoint, shortShadow, bottomCorner, lipCorner;
};

constexpr Side kSides[] = {
    {-1, "Left", "CL", "EL", "DL", "GL", "FL", "BL"},
    {1, "Right", "C", "E", "D", "G", "F", "B"},
};

/// By whether the cell below and to the left is outside, then the one to the right.
constexpr std::string_view kBottomShadows[2][2] = {{"H", "IL"}, {"I", "A"}};

}  // namespace

std::vector<std::string_view> Parse(Point cell, const std::function<bool(Point)>& isOutside) {
    // Asks about cells beyond the edges too, so isOutside must accept negative coordinates.
    const auto outside = [&](int dx, int dy) { return isOutside(cell + Point{dx, dy}); };
    const bool up = outside(0, -1);
    const bool down = outside(0, 1);

    std::vector<std::string_view> parts;
    if (up) parts.emplace_back("Top");
    if (down) {
        parts.insert(parts.end(), {"Bottom", TileUtils::IsDarkTile(cell) ? "BottomDark" : "BottomLight",
                                   kBottomShadows[outside(-1, 1)][outside(1, 1)]});
    }
    for (const Side& side : kSides) {
        if (!outside(side.dx, 0)) continue;
        parts.push_back(side.kerb);
        // With the diagonal outside as well, the kerb either turns at a top corner or runs on from
        // the cell above: a cell midway down the left edge gets Left, CL and DL. If the diagonal
        // is on the board, that cell cuts the shadow short.
        if (outside(side.dx, -1)) {
            parts.insert(parts.end(), {side.shadow, up ? side.topCorner : side.topJoint});
        } else {
            parts.push_back(side.shortShadow);
        }
        if (down && outside(side.dx, 1)) parts.insert(parts.end(), {side.bottomCorner, side.lipCorner});
    }
    return parts;
}

}  // namespace Vantor::FrameParser
