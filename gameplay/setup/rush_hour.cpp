/*
 * Turns the moves left over into cars that score: DrawCars makes the list, ScoreCar books one car
 * at a time, and Finish refreshes the score once they are in.
 */
#include "gameplay/setup/rush_hour.h"

#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

bool RushHour::IsEarned(const BoardControllerBase& board) {
    // A single goal of another type is enough, even beside an Empty one.
    const auto asksForMore = [](const auto& goal) { return goal.value.type != TargetType::Empty; };
    return List::Any(board.Settings().targets.Ordered(), asksForMore) && board.MovesLeftController().HasMoreMoves();
}

std::vector<Car> RushHour::DrawCars(BoardControllerBase& board) {
    ColorController& supply = board.ColorController();
    std::vector<Car> cars;
    // Three moves left give one car from GetCar and two from GetRandomCar; none gives an empty
    // list.
    while (std::ssize(cars) < board.MovesLeftController().Count()) {
        cars.push_back(cars.empty() ? supply.GetCar() : supply.GetRandomCar());
    }
    return cars;
}

int RushHour::ScoreCar(BoardControllerBase& board) {
    board.ScoreController().Add(ScoreType::RUSH_HOUR);
    return board.ScoreController().GetPoints(ScoreType::RUSH_HOUR);
}

void RushHour::Finish(BoardControllerBase& board) {
    board.ScoreController().Refresh();
}

}  // namespace Jastrel::Gameplay
