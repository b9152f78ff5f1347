#pragma once

#include "gameplay/phases/movers/i_move.h"
#include "gameplay/phases/rails/rail_move_helper_factory_base.h"
#include "gameplay/setup/timed/stage.h"

namespace Jastrel::Gameplay {

/// Null for a field that never moves.
std::unique_ptr<IMove> CreateMover(Stage stage, FieldModel& field);

/// Its trains bounce, and its rally cars pause, before they leave.
class RailMoveHelperFactory final : public RailMoveHelperFactoryBase {
public:
    explicit RailMoveHelperFactory(Stage stage) : stage_(stage) {}

    std::unique_ptr<IPathFollowingVehicleEscape> CreateRailVehicleEscape(BoardControllerBase& controller,
                                                                         IBoardViewBase& view,
                                                                         IRailVehicleMoveHelper& moveHelper) override;
    std::unique_ptr<IRoadFollowingVehicleHelper> CreateRoadVehicleEscape(BoardControllerBase& controller,
                                                                         IBoardViewBase& view) override;

private:
    Stage stage_;
};

}  // namespace Jastrel::Gameplay
