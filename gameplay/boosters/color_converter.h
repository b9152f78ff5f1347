#pragma once

#include "gameplay/level/conversion.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class FieldModel;

// The colour a booster takes where it has stopped: one that completes a run of three, else a neighbour's (the one
// straight ahead first), else a random one. These may draw from the board's random source.
namespace ColorConverter {

/// The random choice is among everything coloured on the board.
Conversion ResolveJoker(BoardControllerBase& controller, const FieldModel& joker);

/// The random choice is among the board's cars only, since a tow truck removes nothing else.
Conversion ResolveTowTruck(BoardControllerBase& controller, const FieldModel& towTruck);

}  // namespace ColorConverter
}  // namespace Jastrel::Gameplay
