/*
 * Sorts groups of fields by how far they lie along a direction, and sets the cursor that walks
 * through the four directions. Both public sorts come down to one stable sort along an axis:
 * SortForDirection picks the axis, and Sort goes through it with the direction turned by ninety
 * degrees.
 */
#include "gameplay/phases/move_order.h"

#include <algorithm>
#include <stdexcept>

#include "gameplay/field/field_model.h"

namespace Jastrel::Gameplay {
namespace {

// The field furthest along `axis` goes first. An insertion sort: stable and, unlike std::stable_sort, it does not
// allocate.
void SortAlong(std::span<FieldModel*> fields, Point axis) {
    // Projects the position on the axis; a larger value is further ahead. For LEFT, x = 1 gives -1
    // and x = 4 gives -4, so the field at x = 1 comes first.
    const auto reach = [axis](const FieldModel* field) {
        return field->Position().x * axis.x + field->Position().y * axis.y;
    };
    const auto isAhead = [&](const FieldModel* a, const FieldModel* b) { return reach(a) > reach(b); };
    for (auto next = fields.begin(); next != fields.end(); ++next) {
        // The part before `next` is already sorted. upper_bound lands behind any equal fields,
        // which keeps the sort stable.
        std::rotate(std::upper_bound(fields.begin(), next, *next, isAhead), next, next + 1);
    }
}

}  // namespace

void MoveOrder::SortForDirection(std::span<FieldModel*> fields, Direction direction) {
    switch (direction) {
        case Direction::LEFT: return SortAlong(fields, {-1, 0});
        case Direction::DOWN: return SortAlong(fields, {0, 1});
        case Direction::RIGHT: return SortAlong(fields, {1, 0});
        case Direction::UP: return SortAlong(fields, {0, -1});
        case Direction::NONE: return;
    }
}

void MoveOrder::Sort(std::span<FieldModel*> fields, Direction direction) {
    switch (direction) {
        case Direction::LEFT: return SortForDirection(fields, Direction::DOWN);
        case Direction::DOWN: return SortForDirection(fields, Direction::RIGHT);
        case Direction::RIGHT: return SortForDirection(fields, Direction::UP);
        case Direction::UP: return SortForDirection(fields, Direction::LEFT);
        case Direction::NONE: return;
    }
}

void MoveDirection::SetOrderedDirection(Direction direction) {
    const auto found = std::find(MoveOrder::kOrder.begin(), MoveOrder::kOrder.end(), direction);
    if (found == MoveOrder::kOrder.end()) {
        throw std::invalid_argument("A move needs a direction");
    }
    // Leaves the count of checked directions as it was.
    index_ = static_cast<std::size_t>(found - MoveOrder::kOrder.begin());
}

}  // namespace Jastrel::Gameplay
