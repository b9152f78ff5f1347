#pragma once

#include <memory>
#include <vector>

#include "app/editor/edited_board.h"
#include "gameplay/level/car.h"
#include "gameplay/level/content_rows.h"

// The editing tools behind the palette's entries. A click on a grid cell hands the cell to the armed tool, which
// writes it (and, for shapes and barriers, the cells around it) and says whether the cell must be redrawn. Applied
// again to the same cell, most tools cycle or toggle what they placed; the vehicles turn instead.
namespace Vantor::Editor {

class IModifiable {
public:
    virtual ~IModifiable() = default;
    /// False when the tool refuses the cell, which then stays as it was.
    virtual bool Modify(const Cell& cell) = 0;
};

using Tool = std::shared_ptr<IModifiable>;

/// The road vehicles' object ids; the runner and the plow share theirs.
constexpr int kRollerId = 1178;
constexpr int kRunnerId = 1179;

/// Each makes a new tool with a fresh memory (last direction, last arrow, the cells it turned). The grid outlives it.
namespace Tools {

Tool Arrow(IBoardPanel& grid);
Tool Sign(IBoardPanel& grid);
/// Grows a barrier from its head in that direction, 1 to 8 cells; the ninth click removes it.
Tool Barrier(IBoardPanel& grid, Direction direction);
/// Cones, 1 to 3, then none; coloured cones also take the colour.
Tool Stake(IBoardPanel& grid, FieldColor color = FieldColor::None);
/// 2 an antenna, 4 a traffic light.
Tool Pole(IBoardPanel& grid, int pole);
Tool Stop(IBoardPanel& grid, StopState stop);
Tool State(IBoardPanel& grid, CarStateTypes state);
Tool Tarpaulin(IBoardPanel& grid, FieldColor color);
Tool Blocked(IBoardPanel& grid);
/// A car whose colour, direction or both the level's start chooses; `objectId` 0 for any colour.
Tool RandomCar(IBoardPanel& grid, std::vector<CarStateTypes> states, int objectId);
/// Fixes a random car's choice for the seed finder: that car, and the next direction on each click.
Tool SeedCar(IBoardPanel& grid, Gameplay::Car car);
Tool Car(IBoardPanel& grid, std::vector<CarStateTypes> states, Gameplay::Car car);
/// A goal painted on the ground of one cell: parking, grass, snow.
Tool TileGoal(IBoardPanel& grid, int objectId);
/// The rail or road of one goal, pieces 1 to 6.
Tool Track(IBoardPanel& grid, int objectId);
Tool RaceFinish(IBoardPanel& grid, int objectId, int value);
/// A goal object with so many hits: wreck 4, balloon 3, tire 2, bin 1.
Tool Bollard(IBoardPanel& grid, int objectId, int hits);
Tool ColorTarget(IBoardPanel& grid, int objectId, FieldColor color);
/// Only turns cells: the empty-cell goal.
Tool Turn(IBoardPanel& grid, int objectId);
/// A goal vehicle or road vehicle standing on a cell.
Tool Vehicle(IBoardPanel& grid, int objectId, FieldType type, int target = 0);
/// Adds an absent cell to the board, or takes a stored one away.
Tool Field(IBoardPanel& grid);

/// A blocker of the content's table: one cell, a fountain of three or a silo of two by two.
Tool Blocker(IBoardPanel& grid, const Gameplay::Blocker& blocker);
Tool ChopperLanding(IBoardPanel& grid, int objectId);
/// A runway of `length` 4 to 7, one cell wide for the small plane and two for the big one.
Tool Runway(IBoardPanel& grid, int objectId, bool big, bool vertical, int length);
/// The tool that places a goal of the content's target table; none for planes, which have one per runway.
Tool ForTarget(IBoardPanel& grid, const Gameplay::Target& target);

}  // namespace Tools

}  // namespace Vantor::Editor
