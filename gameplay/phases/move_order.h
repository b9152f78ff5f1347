#pragma once

#include <array>
#include <span>

#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {

class FieldModel;

/// Both sorts keep the order of fields that compare equal, so that a replay repeats, and do nothing for NONE.
struct MoveOrder {
    /// The order in which the rules visit the directions.
    static constexpr std::array<Direction, 4> kOrder{Direction::DOWN, Direction::LEFT, Direction::UP, Direction::RIGHT};

    /// Puts the field that leads in that direction of travel first.
    static void SortForDirection(std::span<FieldModel*> fields, Direction direction);

    /// The sign run's order. LEFT: y descending, DOWN: x descending, RIGHT: y ascending, UP: x ascending.
    static void Sort(std::span<FieldModel*> fields, Direction direction);
};

/// A cursor over MoveOrder::kOrder.
class MoveDirection {
public:
    static constexpr int kDirectionCount = static_cast<int>(MoveOrder::kOrder.size());

    Direction OrderedDirection() const { return MoveOrder::kOrder[index_]; }

    /// Throws for NONE.
    void SetOrderedDirection(Direction direction);

    /// How often the cursor has advanced since it was last reset.
    int CheckedDirectionCount() const { return checkedDirectionCount_; }

    void Next() {
        index_ = (index_ + 1) % MoveOrder::kOrder.size();
        ++checkedDirectionCount_;
    }

    void Reset() { *this = {}; }
    void ResetChecked() { checkedDirectionCount_ = 0; }

private:
    std::size_t index_ = 0;
    int checkedDirectionCount_ = 0;
};

}  // namespace Jastrel::Gameplay
