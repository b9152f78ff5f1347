/*
 * Answers both questions from one table in which each piece has two rules, one for driving on and
 * one for looking back. A value without a row in the table leaves the direction as it is, or
 * simply turns it round.
 */
#include "gameplay/board/rail_direction.h"

#include <array>

#include "gameplay/level/direction.h"

namespace Jastrel::Gameplay {
namespace {

using enum Direction;

// One test is enough because a piece has two ends. A direction that fits neither end also gets
// `otherwise`.
struct Turn {
    Direction when;
    Direction then;
    Direction otherwise;

    Direction For(Direction direction) const { return direction == when ? then : otherwise; }
};

struct Piece {
    RailDirection kind;
    Turn normal;
    Turn reversed;
};

// Moving RIGHT onto LEFT_BOTTOM matches `when` and turns DOWN; moving UP onto it does not match
// and turns LEFT.
constexpr std::array<Piece, 6> kPieces{{
    {RailDirection::HORIZONTAL, {LEFT, LEFT, RIGHT}, {LEFT, RIGHT, LEFT}},
    {RailDirection::VERTICAL, {DOWN, DOWN, UP}, {DOWN, UP, DOWN}},
    {RailDirection::LEFT_BOTTOM, {RIGHT, DOWN, LEFT}, {LEFT, DOWN, LEFT}},
    {RailDirection::BOTTOM_RIGHT, {UP, RIGHT, DOWN}, {UP, DOWN, RIGHT}},
    {RailDirection::RIGHT_TOP, {LEFT, UP, RIGHT}, {RIGHT, UP, UP}},
    {RailDirection::TOP_LEFT, {DOWN, LEFT, UP}, {LEFT, UP, LEFT}},
}};

const Piece* FindPiece(RailDirection kind) {
    for (const Piece& piece : kPieces) {
        if (piece.kind == kind) {
            return &piece;
        }
    }
    return nullptr;
}

}  // namespace

Direction RailDirectionUtils::Normal(RailDirection piece, Direction direction) {
    const Piece* known = FindPiece(piece);
    return known ? known->normal.For(direction) : direction;
}

Direction RailDirectionUtils::Reversed(RailDirection piece, Direction direction) {
    const Piece* known = FindPiece(piece);
    return known ? known->reversed.For(direction) : DirectionUtils::Reversed(direction);
}

}  // namespace Jastrel::Gameplay
