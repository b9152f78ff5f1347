#pragma once

#include <memory>

#include "gameplay/phases/rails/path_movement.h"

namespace Jastrel::Gameplay {

class FieldModel;
class IBoardViewBase;
class IRoadFollowingVehicleHelper;

/// Moves a train or tram and its wagons by one cell.
class IRailVehicleMoveHelper {
public:
    virtual ~IRailVehicleMoveHelper() = default;

    /// Adds a wagon where the last wagon, or else the locomotive, started. Null when the vehicle has all its wagons.
    virtual FieldModel* SpawnWagonIfShould(FieldModel& locomotive) = 0;

    /// Moves each wagon to where the one ahead of it stood.
    virtual void UpdateWagons(FieldModel& field, const IPathFollowingVehicleMovement& movement) = 0;
    virtual void UpdateVehicle(FieldModel& field, Point position) = 0;

    /// Whether the rail has ended there.
    virtual bool IsEscape(Point nextPosition) const = 0;
};

/// Drives a train or tram off the end of its rail, and then lowers the lock that its run raised.
class IPathFollowingVehicleEscape {
public:
    virtual ~IPathFollowingVehicleEscape() = default;

    virtual void Execute(FieldModel& field, std::unique_ptr<IPathFollowingVehicleMovement> movement) = 0;

    /// A field's step has been shown. Fields that are not leaving are ignored.
    virtual void OnMoveFinished(FieldModel& fieldModel) = 0;

    virtual void Destroy() = 0;
};

/// Makes the helpers of one train, tram, rally or race goal.
class IRailMoveHelperFactory {
public:
    virtual ~IRailMoveHelperFactory() = default;

    virtual std::unique_ptr<IRailVehicleMoveHelper> CreateTrainMoveHelper(BoardControllerBase& controller,
                                                                          IBoardViewBase& view, int wagons) = 0;
    virtual std::unique_ptr<IRailVehicleMoveHelper> CreateTramMoveHelper(BoardControllerBase& controller,
                                                                         IBoardViewBase& view) = 0;

    /// `moveHelper` outlives the result.
    virtual std::unique_ptr<IPathFollowingVehicleEscape> CreateRailVehicleEscape(
        BoardControllerBase& controller, IBoardViewBase& view, IRailVehicleMoveHelper& moveHelper) = 0;
    virtual std::unique_ptr<IRoadFollowingVehicleHelper> CreateRoadVehicleEscape(BoardControllerBase& controller,
                                                                                 IBoardViewBase& view) = 0;
};

}  // namespace Jastrel::Gameplay
