/*
 * Finds where the car's slide ends and brings the field's position and the grid into line with it.
 */
#include "gameplay/phases/car_move_strategy.h"

#include "gameplay/field/field_model.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {

void CarMoveStrategy::Move(FieldModel& field) {
    const Point start = field.Position();
    const Point end = controller_.FinderModule().Helper().FindCarLastAvailablePosition(field);
    if (controller_.BoundsModule().IsOutOfBounds(end)) {
        // The field leaves the grid while it still holds its old position.
        controller_.HolderModule().RemoveFieldOnGrid(field);
        field.ReplacePosition(end);
    } else {
        field.ReplacePosition(end);
        // The field already holds its new position, so the old cell has to be passed along.
        controller_.HolderModule().UpdateFieldPosition(field, start);
    }
}

}  // namespace Jastrel::Gameplay
