#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gameplay/level/board_data.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {

/// A level drawn as rows of cells separated by spaces:
///   .  free     _  left out     #  blocker     < > ^ v  entry arrow
///   B G O R V Y  a car, which may be followed by its direction and by z (asleep), c (covered), b (blocked), t (tarred)
class Sketch {
public:
    Sketch(std::initializer_list<std::string_view> rows);

    FieldData& At(Point cell);
    void AddGoal(int id, TargetType type);

    BoardData contents;
    GameSettings settings;
};

/// For a board that never waits: asking it for a delay throws.
IDelayService& NoClock();

/// A board with its fields in place, row by row, and no rules made.
class SketchedBoard : public BoardControllerBase {
public:
    explicit SketchedBoard(const Sketch& sketch, int wildcardSeed = 0, IDelayService& delays = NoClock());

    FieldModel& At(Point cell) const;
    const FinderHelper& Finder() const { return FinderModule().Helper(); }
};

/// As "0,1 2,1".
std::string Cells(const std::vector<Point>& cells);
std::string Cells(const FieldList& fields);

}  // namespace Jastrel::Gameplay
