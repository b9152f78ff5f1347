#pragma once

#include <vector>

#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class TileModel;

/// The level's sign cells, which never change. Lists go column by column, each from the top.
class ISignHelper {
public:
    virtual ~ISignHelper() = default;

    /// NONE for a cell without a sign and for a point outside the grid.
    virtual Direction GetDirection(Point position) const = 0;
    virtual const std::vector<TileModel*>& GetTilesByDirection(Direction direction) const = 0;
    virtual const std::vector<TileModel*>& Signs() const = 0;
};

/// Drives on the vehicles that have stopped on signs, one direction after another.
class ISignController {
public:
    virtual ~ISignController() = default;

    /// The move loop waits while this is true.
    virtual bool InProgress() const = 0;

    /// Whether any vehicle on a sign can go.
    virtual bool Check() = 0;
    virtual void Move() = 0;

    virtual Direction GetDirection(Point position) const = 0;

    virtual void Destroy() = 0;
};

}  // namespace Jastrel::Gameplay
