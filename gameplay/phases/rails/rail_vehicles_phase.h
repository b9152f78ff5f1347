#pragma once

#include "gameplay/phases/i_move_phase.h"
#include "gameplay/phases/i_move_strategy.h"

namespace Jastrel::Gameplay {

struct PathFollowingMoveStrategy {
    int targetId = 0;
    std::unique_ptr<IMoveStrategy> strategy;
};

/// Moves the trains, trams, rally cars or race cars of one goal. The goals take turns, in rounds that carry over from
/// move to move.
class RailVehiclesPhase final : public IMovePhase {
public:
    /// One strategy for each goal whose vehicles follow a path, in goal order.
    RailVehiclesPhase(BoardControllerBase& controller, std::vector<PathFollowingMoveStrategy> strategies);

    /// A goal with nothing to move loses its turn. The answer is no when the round ends that way, even if a goal that
    /// has had its turn could move again.
    bool CanRun(const MoveDirection& direction) override;
    void Run(MoveDirection& direction, const std::function<void()>& update) override;

private:
    BoardControllerBase& controller_;
    std::vector<PathFollowingMoveStrategy> strategies_;
    std::size_t nextTurn_ = 0;
    IMoveStrategy* currentStrategy_ = nullptr;
    std::vector<FieldModel*> currentVehicles_;
};

}  // namespace Jastrel::Gameplay
