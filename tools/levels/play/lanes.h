#pragma once

#include <vector>

#include "gameplay/rules/board_controller_base.h"

namespace Levels {

using namespace Jastrel::Gameplay;

/// `Unsupported` for an id that is no goal of this game.
TargetType GoalKind(const BoardControllerBase& board, int id);

/// The cells ahead of a vehicle that drives straight and obeys signs, up to the outline or its bay.
std::vector<Point> DrivingLane(const BoardControllerBase& board, const FieldModel& vehicle);

/// The cells of the pad or runway that begins on the tile; none for any other tile.
std::vector<Point> LandingArea(const BoardControllerBase& board, const TileModel& tile);

}  // namespace Levels
