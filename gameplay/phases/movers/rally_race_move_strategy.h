#pragma once

#include <unordered_map>

#include "gameplay/phases/i_move_strategy.h"
#include "gameplay/phases/movers/i_road_following_vehicle_helper.h"
#include "gameplay/phases/rails/i_rail_move_helper_factory.h"

namespace Jastrel::Gameplay {

/// Drives a rally or race car straight along its road to the next corner, obstacle or finish. Each move holds the lock.
class RallyRaceMoveStrategy final : public IMoveStrategy {
public:
    /// How long a car stands on its finish, in seconds.
    static constexpr float kFinishDelay = 0.2f;

    RallyRaceMoveStrategy(BoardControllerBase& controller, IBoardViewBase& view, int targetId,
                          IRailMoveHelperFactory& railMoveHelperFactory);

    void Move(FieldModel& field) override;
    void Destroy() override { lifetime_.End(); }

private:
    struct Vehicle {
        std::unique_ptr<IPathFollowingVehicleMovement> movement;  ///< one for the whole road
        Point previousPosition;                                   ///< where its latest move began
    };

    void OnMoveFinished(FieldModel& field);
    void CheckAfterMove(FieldModel& field, Vehicle& vehicle);
    void Leave(FieldModel& field);

    BoardControllerBase& controller_;
    int targetId_;
    std::unique_ptr<IRoadFollowingVehicleHelper> helper_;
    std::unordered_map<const FieldModel*, Vehicle> movingVehicles_;
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
