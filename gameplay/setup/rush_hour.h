#pragma once

#include <vector>

#include "gameplay/level/car.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;

/// The bonus after a win: every move left over drives by as a car and scores. The count of moves stays as it is.
namespace RushHour {

/// Not without moves left, nor on a level that only asks for an empty board.
bool IsEarned(const BoardControllerBase& board);
/// One for each move left; the first is the car that would have come next.
std::vector<Car> DrawCars(BoardControllerBase& board);
/// Scores one car, and gives its points.
int ScoreCar(BoardControllerBase& board);
/// Makes the points a part of the level's score.
void Finish(BoardControllerBase& board);

}  // namespace RushHour
}  // namespace Jastrel::Gameplay
