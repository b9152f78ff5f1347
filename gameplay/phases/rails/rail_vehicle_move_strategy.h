#pragma once

#include <unordered_map>
#include <vector>

#include "gameplay/phases/i_move_strategy.h"
#include "gameplay/phases/rails/i_rail_move_helper_factory.h"

namespace Jastrel::Gameplay {

/// Runs the trains or trams of one goal as far as their rail is free, one cell each time the last step has been shown.
/// A run holds the lock from start to end, and keeps its wagons off the grid.
class RailVehicleMoveStrategy : public IMoveStrategy {
public:
    void Move(FieldModel& field) override;
    void Destroy() override;

protected:
    RailVehicleMoveStrategy(BoardControllerBase& controller, IBoardViewBase& view, int targetId,
                            std::unique_ptr<IRailVehicleMoveHelper> helper, IRailMoveHelperFactory& factory);

private:
    struct Vehicle {
        std::unique_ptr<IPathFollowingVehicleMovement> movement;  ///< only while it runs
        Direction previousDirection = Direction::NONE;            ///< kept for the first wagon of the next run
        std::vector<Point> claimed;  ///< the path of its latest run, and where its wagons stood
    };

    std::vector<Point> FindUnclaimedPath(const FieldModel& field) const;
    void OnMoveFinished(FieldModel& field);
    void NextStep(FieldModel& field, Vehicle& vehicle);
    void FinishMovement(FieldModel& field, std::unique_ptr<IPathFollowingVehicleMovement> movement);
    void TakeWagonsOffGrid(const FieldModel& field);

    BoardControllerBase& controller_;
    int targetId_;
    std::unique_ptr<IRailVehicleMoveHelper> helper_;
    std::unique_ptr<IPathFollowingVehicleEscape> escape_;
    std::unordered_map<const FieldModel*, Vehicle> vehicles_;
    Lifetime lifetime_;
};

class TrainMoveStrategy final : public RailVehicleMoveStrategy {
public:
    TrainMoveStrategy(BoardControllerBase& controller, IBoardViewBase& view, int wagons, int targetId,
                      IRailMoveHelperFactory& factory)
        : RailVehicleMoveStrategy(controller, view, targetId, factory.CreateTrainMoveHelper(controller, view, wagons),
                                  factory) {}
};

class TramMoveStrategy final : public RailVehicleMoveStrategy {
public:
    TramMoveStrategy(BoardControllerBase& controller, IBoardViewBase& view, int targetId,
                     IRailMoveHelperFactory& factory)
        : RailVehicleMoveStrategy(controller, view, targetId, factory.CreateTramMoveHelper(controller, view), factory) {
    }
};

}  // namespace Jastrel::Gameplay
