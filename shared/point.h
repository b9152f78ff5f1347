/*
 * Represents a board position and the integer steps between positions, with no check against a
 * board's edges, so results may be negative.
 */
#pragma once

#include <cstdlib>
#include <string>

#include <fmt/format.h>

namespace Jastrel::Shared {

/// A board cell: x grows to the right, y downwards.
struct Point {
    int x = 0;
    int y = 0;

    // Hands each field's name and member pointer to a visitor; a new field must be listed here for
    // visitors to see it.
    static void Members(auto& member) {
        member("x", &Point::x);
        member("y", &Point::y);
    }

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(int factor) const { return {x * factor, y * factor}; }

    constexpr int Sum() const { return x + y; }

    // Up means a smaller y: above (3,5) is (3,4).
    constexpr Point Above(int steps = 1) const { return {x, y - steps}; }
    constexpr Point Below(int steps = 1) const { return {x, y + steps}; }

    std::string ToString() const { return fmt::format("Point({:2},{:2})", x, y); }
};

/// Side by side, or the same cell.
inline bool AreNeighbours(Point a, Point b) {
    // Sums the distances along both axes, so the diagonal pair (0,0) and (1,1) gives 2 and doesn't
    // count.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 2;
}

}  // namespace Jastrel::Shared
