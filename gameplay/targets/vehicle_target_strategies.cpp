/*
 * Goals checked between moves of the game through `CanRun`, which may leave work for `Run`. The
 * rail goal collects vehicles in the first and removes them in the second, while the empty-board
 * goal does everything in `CanRun`.
 */
#include "gameplay/targets/vehicle_target_strategies.h"

#include <utility>

#include "gameplay/rules/board_controller_base.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

bool RailTargetStrategy::CanRun() {
    vehiclesToEscape_ = controller_.FinderModule().Helper().FindTargetsNextMoveIsNotRail();
    return !vehiclesToEscape_.empty();
}

Task<> RailTargetStrategy::Run() {
    // Taking the list out leaves the member empty, so no pointer to a destroyed vehicle stays
    // behind.
    for (FieldModel* vehicle : std::exchange(vehiclesToEscape_, {})) {
        // Every rail goal finds the same vehicles, so an earlier one may have removed this one already.
        if (List::Contains(controller_.Model().GameFields(), vehicle)) {
            Escaped(*vehicle);
        }
    }
    return CompletedTask();
}

void RailTargetStrategy::Escaped(FieldModel& vehicle) {
    vehicle.ClearChildren([this](FieldModel& wagon) { controller_.DestroyField(wagon); });
    controller_.DestroyField(vehicle);
}

bool EmptyTargetStrategy::CanRun() {
    // Worked out afresh at each call, so progress can fall back to 0.
    SetProgress(List::Any(controller_.Model().GameFields(), FieldModel::IsFieldCar) ? 0 : 1);
    return false;
}

}  // namespace Jastrel::Gameplay
