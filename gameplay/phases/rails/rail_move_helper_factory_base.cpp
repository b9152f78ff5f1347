/*
 * Builds the plain move helpers and escapes for rail and road vehicles, each as a new object that
 * the caller owns. None of the four methods uses the board view that it is given.
 */
#include "gameplay/phases/rails/rail_move_helper_factory_base.h"

#include "gameplay/phases/movers/road_following_vehicle_helper_base.h"
#include "gameplay/phases/rails/rail_vehicle_escape_base.h"
#include "gameplay/phases/rails/rail_vehicle_move_helper.h"

namespace Jastrel::Gameplay {

std::unique_ptr<IRailVehicleMoveHelper> RailMoveHelperFactoryBase::CreateTrainMoveHelper(
    BoardControllerBase& controller, IBoardViewBase&, int wagons) {
    return std::make_unique<TrainMoveHelper>(controller, wagons);
}

std::unique_ptr<IRailVehicleMoveHelper> RailMoveHelperFactoryBase::CreateTramMoveHelper(BoardControllerBase& controller,
                                                                                        IBoardViewBase&) {
    // A tram takes no wagon count from its caller, because TramMoveHelper sets its own limit of
    // three.
    return std::make_unique<TramMoveHelper>(controller);
}

std::unique_ptr<IPathFollowingVehicleEscape> RailMoveHelperFactoryBase::CreateRailVehicleEscape(
    BoardControllerBase& controller, IBoardViewBase&, IRailVehicleMoveHelper& moveHelper) {
    // The escape keeps a reference to the helper, so the helper must outlive it.
    return std::make_unique<RailVehicleEscapeBase>(controller, moveHelper);
}

std::unique_ptr<IRoadFollowingVehicleHelper> RailMoveHelperFactoryBase::CreateRoadVehicleEscape(
    BoardControllerBase& controller, IBoardViewBase&) {
    return std::make_unique<RoadFollowingVehicleHelperBase>(controller);
}

}  // namespace Jastrel::Gameplay
