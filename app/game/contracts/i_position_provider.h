#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/platform/geometry.h"
#include "gameplay/field/field_model.h"

namespace Vantor {

/// Between the board's cells, whose y grows downwards, and the world, whose y grows upwards.
class IPositionProvider {
public:
    virtual ~IPositionProvider() = default;

    /// The cell's centre.
    virtual Vec2 GetPosition(Point cell) const = 0;
    /// (-1, -1) left of or above the board; to the right and below, a cell that the board does not have.
    virtual Point GetGridPosition(Vec2 position) const = 0;
    /// The middle of a matched run.
    virtual Vec2 GetMatchCenter(const FieldList& fields) const = 0;

    /// The side of a cell in world units.
    virtual float GetFieldSize() const = 0;
    /// The scale at which a cell's sprite fills its cell.
    virtual float GetTileScale() const = 0;
    Vec3 TileScale() const { return {GetTileScale(), GetTileScale(), 1}; }
};

}  // namespace Vantor
