#pragma once

#include <optional>
#include <vector>

#include "gameplay/field/field_memento.h"
#include "gameplay/level/field_data.h"

namespace Jastrel::Gameplay {

class BoardModel;

/// A snapshot of a whole board.
struct BoardMemento {
    Point dimension;
    /// By x, then y. A blocked cell is absent, unless it is a barrier that blocks it.
    std::vector<std::vector<std::optional<FieldData>>> tiles;
    /// In the board's order.
    std::vector<FieldMemento> fields;

    /// Both throw for a field of no known kind, or with a state that a snapshot cannot hold.
    static BoardMemento FromBoardModel(const BoardModel& model, const GameTargets& targets);
    static FieldMemento BuildFieldMemento(const FieldModel& field, const GameTargets& targets);
};

}  // namespace Jastrel::Gameplay
