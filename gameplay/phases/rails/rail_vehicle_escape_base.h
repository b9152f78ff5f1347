#pragma once

#include <unordered_map>

#include "gameplay/phases/rails/i_rail_move_helper_factory.h"

namespace Jastrel::Gameplay {

/// Counts the goal and scores, then drives the vehicle straight on until its last wagon is two cells past the rail. The
/// vehicle and its wagons stay in the field list, off the grid, until their goal's next turn removes them.
class RailVehicleEscapeBase : public IPathFollowingVehicleEscape {
public:
    RailVehicleEscapeBase(BoardControllerBase& controller, IRailVehicleMoveHelper& helper);

    /// An override must end by calling this.
    void Execute(FieldModel& field, std::unique_ptr<IPathFollowingVehicleMovement> movement) override;
    void OnMoveFinished(FieldModel& fieldModel) final;
    void Destroy() override {}

protected:
    /// An override must call AfterBounceAnim exactly once, now or later. The lock stays raised meanwhile.
    virtual void WaitForBounceAnimToEnd(FieldModel& field) { AfterBounceAnim(field); }

    /// An override must end by calling this.
    virtual void AfterBounceAnim(FieldModel& field);

    ScoreType GetScore(const FieldModel& field) const;

    BoardControllerBase& controller_;

private:
    void Step(FieldModel& field, IPathFollowingVehicleMovement& movement);

    IRailVehicleMoveHelper& helper_;
    std::unordered_map<const FieldModel*, std::unique_ptr<IPathFollowingVehicleMovement>> escapers_;
};

}  // namespace Jastrel::Gameplay
