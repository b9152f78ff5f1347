#pragma once

#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Vantor {

/// The ground of the board. A cell holds at most one registered piece at each depth of `SortOrder`.
class ITileCreator {
public:
    virtual ~ITileCreator() = default;

    /// The parent of every piece.
    virtual Node GetBackground() const = 0;
    /// An unregistered piece, which the caller may destroy. Its sprite is on its child "Child".
    virtual Node AddBackground(std::string_view spritePath, Point cell) = 0;

    /// An empty node where there is none.
    virtual Node GetTile(Point cell, float depth) const = 0;
    /// In the order in which they were added.
    virtual std::vector<Node> GetTiles(Point cell) const = 0;
};

}  // namespace Vantor
