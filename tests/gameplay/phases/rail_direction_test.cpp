/*
 * Checks how a piece of rail turns a heading into the way out and into the way back, for straight
 * pieces, curves and values that are neither.
 */
#include "gameplay/board/rail_direction.h"

#include <gtest/gtest.h>

#include "gameplay/level/direction.h"

namespace Jastrel::Gameplay {
namespace {

using enum Direction;

TEST(RailDirection, AVehicleLeavesByTheSideItDidNotEnterBy) {
    const struct {
        RailDirection piece;
        Direction sides[2];
    } pieces[] = {
        {RailDirection::HORIZONTAL, {LEFT, RIGHT}}, {RailDirection::VERTICAL, {UP, DOWN}},
        {RailDirection::LEFT_BOTTOM, {LEFT, DOWN}}, {RailDirection::BOTTOM_RIGHT, {DOWN, RIGHT}},
        {RailDirection::RIGHT_TOP, {RIGHT, UP}},    {RailDirection::TOP_LEFT, {UP, LEFT}},
    };
    for (const auto& [piece, sides] : pieces) {
        SCOPED_TRACE(static_cast<int>(piece));
        // Normal takes a heading and not a side, so the side of entry is reversed first: a vehicle
        // entering LEFT_BOTTOM by its left side drives RIGHT and leaves DOWN.
        EXPECT_EQ(RailDirectionUtils::Normal(piece, DirectionUtils::Reversed(sides[0])), sides[1]);
        EXPECT_EQ(RailDirectionUtils::Normal(piece, DirectionUtils::Reversed(sides[1])), sides[0]);
    }
}

TEST(RailDirection, TheRailBehindAVehicle) {
    // The facing is the one on the way out. A vehicle that leaves LEFT_BOTTOM to the left must
    // have come in from below, so the rail behind it is DOWN.
    const struct {
        RailDirection piece;
        Direction facing;
        Direction behind;
    } cases[] = {
        {RailDirection::HORIZONTAL, LEFT, RIGHT}, {RailDirection::HORIZONTAL, RIGHT, LEFT},
        {RailDirection::VERTICAL, DOWN, UP},      {RailDirection::VERTICAL, UP, DOWN},
        {RailDirection::LEFT_BOTTOM, LEFT, DOWN}, {RailDirection::LEFT_BOTTOM, DOWN, LEFT},
        {RailDirection::RIGHT_TOP, RIGHT, UP},    {RailDirection::TOP_LEFT, LEFT, UP},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RailDirectionUtils::Reversed(c.piece, c.facing), c.behind) << static_cast<int>(c.piece);
    }
}

TEST(RailDirection, AValueThatIsNoPieceRunsStraight) {
    for (const int value : {0, 7, 2756}) {
        // Such a value keeps the heading, and the rail behind is the opposite side.
        EXPECT_EQ(RailDirectionUtils::Normal(static_cast<RailDirection>(value), DOWN), DOWN);
        EXPECT_EQ(RailDirectionUtils::Reversed(static_cast<RailDirection>(value), DOWN), UP);
    }
}

}  // namespace
}  // namespace Jastrel::Gameplay
