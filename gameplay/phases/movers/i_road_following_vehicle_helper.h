#pragma once

#include <functional>
#include <memory>

#include "gameplay/phases/rails/path_movement.h"

namespace Jastrel::Gameplay {

class FieldModel;

/// Drives the cars of one rally or race goal, and takes them off the board at their finish.
class IRoadFollowingVehicleHelper {
public:
    virtual ~IRoadFollowingVehicleHelper() = default;

    virtual void PlayAnimations(FieldModel& field) = 0;

    /// Moves the car there. If the cell is taken, the move ends instead and its lock is lowered.
    virtual void UpdateVehicle(FieldModel& field, Point position) = 0;

    virtual std::unique_ptr<IPathFollowingVehicleMovement> CreateMovement(const FieldModel& field, int targetId) = 0;

    /// Counts, scores and removes the car, lowers the lock that its move raised, and then calls `afterEscape`.
    virtual void EscapeAfterDelay(float finishDelay, FieldModel& field,
                                  std::function<void(FieldModel&)> afterEscape) = 0;

    virtual bool IsFinishTile(Point position, int targetId) const = 0;

    virtual void PlaySound(FieldModel& field) = 0;
    virtual void StopSound() = 0;
};

}  // namespace Jastrel::Gameplay
