/*
 * Picks the next goal that has vehicles to move, then moves them all in one go. Run relies on the
 * vehicles and strategy that the last successful CanRun stored, so it must follow one.
 */
#include "gameplay/phases/rails/rail_vehicles_phase.h"

#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {

RailVehiclesPhase::RailVehiclesPhase(BoardControllerBase& controller, std::vector<PathFollowingMoveStrategy> strategies)
    : controller_(controller), strategies_(std::move(strategies)) {}

bool RailVehiclesPhase::CanRun(const MoveDirection&) {
    if (nextTurn_ == strategies_.size()) {
        nextTurn_ = 0;
    }
    while (nextTurn_ < strategies_.size()) {
        // The turn is used up before the search. If goal 0 moves and goals 1 and 2 then find
        // nothing, the index stands at 3, and the following call starts again from 0.
        const PathFollowingMoveStrategy& turn = strategies_[nextTurn_++];
        currentVehicles_ = controller_.FinderModule().Helper().FindMovableRailsVehicles(turn.targetId);
        if (!currentVehicles_.empty()) {
            currentStrategy_ = turn.strategy.get();
            return true;
        }
    }
    return false;
}

void RailVehiclesPhase::Run(MoveDirection& direction, const std::function<void()>&) {
    for (FieldModel* vehicle : currentVehicles_) {
        currentStrategy_->Move(*vehicle);
    }
    direction.Reset();
}

}  // namespace Jastrel::Gameplay
