#pragma once

#include <array>
#include <optional>

#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {

struct DirectedPoint {
    Point position;
    Direction direction = Direction::NONE;

    bool operator==(const DirectedPoint&) const = default;
};

namespace DirectionUtils {

struct DirectedStep {
    Direction direction;
    Point step;
};

constexpr std::array<DirectedStep, 4> kPointDirections{{
    {Direction::LEFT, {-1, 0}},
    {Direction::DOWN, {0, 1}},
    {Direction::RIGHT, {1, 0}},
    {Direction::UP, {0, -1}},
}};

/// The unit step; nothing for `NONE`.
constexpr std::optional<Point> Step(Direction direction) {
    for (const DirectedStep& entry : kPointDirections) {
        if (entry.direction == direction) return entry.step;
    }
    return std::nullopt;
}

/// `NONE` reverses to `DOWN`.
constexpr Direction Reversed(Direction direction) {
    switch (direction) {
        case Direction::LEFT: return Direction::RIGHT;
        case Direction::DOWN: return Direction::UP;
        case Direction::RIGHT: return Direction::LEFT;
        default: return Direction::DOWN;
    }
}

/// The degrees by which a vehicle that is drawn facing left is turned.
constexpr float Angle(Direction direction) {
    switch (direction) {
        case Direction::DOWN: return -270;
        case Direction::RIGHT: return -180;
        case Direction::UP: return -90;
        default: return 0;
    }
}

}  // namespace DirectionUtils
}  // namespace Jastrel::Gameplay
