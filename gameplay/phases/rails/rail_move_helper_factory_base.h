/*
 * Gives a rail move strategy its helper first, and then the escape that works with that helper.
 * How trains and trams move is settled here, while the way in which vehicles leave the board can
 * be overridden.
 */
#pragma once

#include "gameplay/phases/movers/i_road_following_vehicle_helper.h"
#include "gameplay/phases/rails/i_rail_move_helper_factory.h"

namespace Jastrel::Gameplay {

/// Its vehicles leave at once and in silence; a subclass gives escapes that take time and can be seen.
class RailMoveHelperFactoryBase : public IRailMoveHelperFactory {
public:
    std::unique_ptr<IRailVehicleMoveHelper> CreateTrainMoveHelper(BoardControllerBase& controller, IBoardViewBase& view,
                                                                  int wagons) final;
    std::unique_ptr<IRailVehicleMoveHelper> CreateTramMoveHelper(BoardControllerBase& controller,
                                                                 IBoardViewBase& view) final;
    // Pass the helper that ran the vehicle. It holds the wagon limit and prefab, and the escape
    // goes on spawning wagons through it.
    std::unique_ptr<IPathFollowingVehicleEscape> CreateRailVehicleEscape(BoardControllerBase& controller,
                                                                         IBoardViewBase& view,
                                                                         IRailVehicleMoveHelper& moveHelper) override;
    std::unique_ptr<IRoadFollowingVehicleHelper> CreateRoadVehicleEscape(BoardControllerBase& controller,
                                                                         IBoardViewBase& view) override;
};

}  // namespace Jastrel::Gameplay
