#pragma once

#include <string>

#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
struct BoardData;

namespace StakeTypes {
/// The template of a stack of `count` cones.
std::string GetStake(int count, FieldColor color);
}  // namespace StakeTypes

namespace PoleTypes {
/// Empty for a value that is no pole.
std::string GetPole(int pole);
}  // namespace PoleTypes

/// Puts the level's objects on the board, without views, in the order of the cells; then the trains' and trams'
/// wagons. The contents are left as they are. Throws, naming the cell, for an object that cannot exist.
void CreateLevelFields(BoardControllerBase& board, const BoardData& contents);

}  // namespace Jastrel::Gameplay
