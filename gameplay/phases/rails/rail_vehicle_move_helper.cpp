/*
 * Places a rail vehicle and its wagons for each step and spawns the wagons still due. The caller
 * moves the vehicle first with UpdateVehicle, then lets UpdateWagons pull the wagons along behind
 * it. Wagons are ordinary fields, linked to their vehicle as children in order from front to back.
 */
#include "gameplay/phases/rails/rail_vehicle_move_helper.h"

#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/level/field_data.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {
namespace {

Direction DirectionOfTravel(Point from, Point to) {
    // The vertical difference wins if both differ, and y grows downwards: from (3,5) to (3,4) is
    // UP. Equal points give NONE.
    if (from.y != to.y) {
        return to.y > from.y ? Direction::DOWN : Direction::UP;
    }
    if (from.x != to.x) {
        return to.x > from.x ? Direction::RIGHT : Direction::LEFT;
    }
    return Direction::NONE;
}

}  // namespace

RailVehicleMoveHelper::RailVehicleMoveHelper(BoardControllerBase& controller, int wagons, std::string_view wagonPrefab,
                                             int wagonCustomizationId)
    : controller_(controller),
      wagons_(wagons),
      wagonPrefab_(wagonPrefab),
      wagonCustomizationId_(wagonCustomizationId) {}

FieldModel* RailVehicleMoveHelper::SpawnWagonIfShould(FieldModel& locomotive) {
    const auto& wagons = locomotive.Children();
    // At most one wagon comes per call. With a limit of three and two children, this call adds the
    // last one and the next returns null.
    if (static_cast<int>(wagons.size()) >= wagons_) {
        return nullptr;
    }
    const DirectedPoint place = (wagons.empty() ? locomotive : *wagons.back()).StartPosition();

    FieldData data;
    data.asset = wagonPrefab_;
    data.wagonCustomizationId = wagonCustomizationId_;
    data.objectData.direction = place.direction;
    data.SetPosition(place.position);
    data.type = FieldType::Blocker;

    FieldModel& wagon = controller_.AddFieldAndView(data);
    // Both links are needed: the child list gives the wagon its place in the train, and the parent
    // leads back to the locomotive.
    locomotive.AddChild(wagon);
    wagon.SetParent(&locomotive);
    return &wagon;
}

void RailVehicleMoveHelper::UpdateWagons(FieldModel& field, const IPathFollowingVehicleMovement& movement) {
    const auto& wagons = field.Children();
    if (wagons.empty()) {
        return;
    }
    Point position = movement.PreviousPosition();
    Direction direction = movement.PreviousDirection();
    // A vehicle on its first run has no earlier direction, so the front wagon faces the cell that
    // it is about to enter.
    if (direction == Direction::NONE) {
        direction = DirectionOfTravel(wagons.front()->Position(), position);
    }
    // Each wagon takes the cell and direction of the one ahead. If the vehicle leaves (4,2),
    // wagons at (3,2) and (2,2) go to (4,2) and (3,2).
    for (FieldModel* wagon : wagons) {
        const Point leftPosition = wagon->Position();
        const Direction leftDirection = wagon->Direction();
        wagon->ReplaceDirection(direction);
        wagon->ReplacePosition(position);
        position = leftPosition;
        direction = leftDirection;
    }
}

void RailVehicleMoveHelper::UpdateVehicle(FieldModel& field, Point position) {
    field.ReplacePosition(position);
}

bool RailVehicleMoveHelper::IsEscape(Point nextPosition) const {
    // A tile value of zero ahead means that the vehicle leaves the board there.
    return controller_.GetTileValue(nextPosition) == 0;
}

TrainMoveHelper::TrainMoveHelper(BoardControllerBase& controller, int wagons)
    : RailVehicleMoveHelper(controller, wagons, GameplayPrefabUtils::kTrainWagon, kWagonCustomizationId) {}

TramMoveHelper::TramMoveHelper(BoardControllerBase& controller)
    : RailVehicleMoveHelper(controller, kWagons, GameplayPrefabUtils::kTramWagon, kWagonCustomizationId) {}

}  // namespace Jastrel::Gameplay
