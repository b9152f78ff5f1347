#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gameplay/rules/board_controller_base.h"

namespace Levels {

using namespace Jastrel::Gameplay;

inline constexpr Point kLargestBoard{8, 9};

/// What a player takes in of a board: what stands where, and what it is worth. The unit of worth is one car less on
/// the board. The grid has a margin, so that a look two cells beyond the outline needs no check.
struct Glance {
    static constexpr int kMargin = 2;
    static constexpr int kStride = kLargestBoard.x + 2 * kMargin;
    static constexpr int kCells = kStride * (kLargestBoard.y + 2 * kMargin);
    static constexpr std::array kSides{-1, kStride, 1, -kStride};

    enum class Kind : std::uint8_t { Outside, Free, Wall, Car, Vehicle, Object };

    struct Thing {
        Kind kind = Kind::Outside;
        std::int8_t step = 0;      ///< to the cell ahead
        std::int8_t color = 0;     ///< of a car
        std::int8_t hits = 0;      ///< matches beside it that it takes to go, to wake or to start
        std::int8_t hitColor = 0;  ///< 0 where any match will do
        std::int8_t worth = 0;     ///< of each such hit
        std::int8_t layers = 0;    ///< matches that a locked or tarred car stays through
        bool isGoal = false;

        bool CanMatch() const { return kind == Kind::Car && hits == 0; }
        bool CanDrive() const {
            return (kind == Kind::Car || kind == Kind::Vehicle) && step != 0 && hits == 0 && layers == 0;
        }
    };

    struct Ground {
        std::int8_t sign = 0;
        StopState stop = StopState::None;
        bool isBay = false;
        bool hasSnow = false;
        bool hasGrass = false;
        float lane = 0;      ///< of keeping the cell clear for a vehicle or an aircraft
        float nearness = 0;  ///< to anything that the goals need: 1 on the spot, falling with the distance
    };

    struct Arrow {
        int cell;
        std::int8_t step;
    };

    using Things = std::array<Thing, kCells>;

    /// Throws for a board beyond `kLargestBoard`.
    explicit Glance(const BoardControllerBase& board);

    static int IndexOf(Point cell) { return (cell.y + kMargin) * kStride + cell.x + kMargin; }

    Things things{};
    std::array<Ground, kCells> ground{};
    std::vector<int> cells;  ///< those of the board
    std::vector<Arrow> arrows;
    bool wantsGrass = false;
    bool wantsNoCars = false;
};

}  // namespace Levels
