/*
 * Checks the order in which cars are sorted for a direction, and the cursor that steps through the
 * four directions. Cars carry letters as IDs, so a sorted list can be read back as a word.
 */
#include "gameplay/phases/move_order.h"

#include <deque>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "gameplay/field/field_model.h"
#include "gameplay/level/field_data.h"

namespace Jastrel::Gameplay {
namespace {

using enum Direction;

// Sorts these cars, which start in alphabetical order, and spells the result:
//   . b .
//   c . a
//   . d e
std::string Sorted(void (*sort)(std::span<FieldModel*>, Direction), Direction direction) {
    const Lifetime life;
    // A deque keeps earlier elements in place while it grows at the end, so the pointers in list
    // stay valid; a vector could move them.
    std::deque<FieldModel> cars;
    FieldList list;
    for (const Point position : {Point{2, 1}, Point{1, 0}, Point{0, 1}, Point{1, 2}, Point{2, 2}}) {
        FieldData data;
        data.SetPosition(position);
        data.objectData.objectId = 'a' + static_cast<int>(cars.size());
        list.push_back(&cars.emplace_back(life, data));
    }
    sort(list, direction);
    std::string names;
    for (const FieldModel* car : list) {
        names += static_cast<char>(car->Id());
    }
    return names;
}

TEST(MoveOrder, SortsByPositionAndKeepsTies) {
    // Going left, the front is the smallest x: c, then b and d, then a and e, where ties keep
    // their starting order. The order for signs equals the front-first order of the next direction
    // anticlockwise, so LEFT gives the DOWN order deacb.
    const struct {
        Direction direction;
        const char* frontFirst;
        const char* forSigns;
    } cases[] = {
        {LEFT, "cbdae", "deacb"}, {DOWN, "deacb", "aebdc"}, {RIGHT, "aebdc", "bacde"},
        {UP, "bacde", "cbdae"},   {NONE, "abcde", "abcde"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sorted(MoveOrder::SortForDirection, c.direction), c.frontFirst);
        EXPECT_EQ(Sorted(MoveOrder::Sort, c.direction), c.forSigns);
    }
}

TEST(MoveDirection, GoesRoundFromWhereItWasSet) {
    MoveDirection cursor;
    cursor.SetOrderedDirection(UP);
    for (const Direction expected : {RIGHT, DOWN, LEFT, UP}) {
        cursor.Next();
        EXPECT_EQ(cursor.OrderedDirection(), expected);
    }
    EXPECT_EQ(cursor.CheckedDirectionCount(), 4);

    // Clearing the count keeps the direction, whereas Reset also returns to DOWN.
    cursor.ResetChecked();
    EXPECT_EQ(cursor.CheckedDirectionCount(), 0);
    EXPECT_EQ(cursor.OrderedDirection(), UP);
    cursor.Reset();
    EXPECT_EQ(cursor.OrderedDirection(), DOWN);
    EXPECT_THROW(cursor.SetOrderedDirection(NONE), std::invalid_argument);
}

}  // namespace
}  // namespace Jastrel::Gameplay
