#pragma once

#include <string>
#include <vector>

#include "app/game/contracts/i_board_view.h"

namespace Vantor {

/// Keeps the floating points of one cell from covering each other.
class TextController {
public:
    explicit TextController(IBoardView& view) : view_(view) {}

    /// Each text from the same cell since the last refresh starts a little after the one before it.
    void DelayScore(Vec2 position, Point field, int points, std::string color);
    /// Adds up the points of a cell's cones, to be shown as one text after the next refresh.
    void CombineDelayedScore(Point position, int points);
    /// The matches of a step have been scored.
    void Refresh();

private:
    struct Tally {
        Point cell;
        int value = 0;
    };

    static int& At(std::vector<Tally>& tallies, Point cell);

    IBoardView& view_;
    std::vector<Tally> positionToAnimationCount_;
    std::vector<Tally> positionToPoints_;
};

}  // namespace Vantor
