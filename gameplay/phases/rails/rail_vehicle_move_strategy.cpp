/*
 * Plans and drives the runs of one goal's rail vehicles. Move raises the lock, claims a path and
 * makes the first step; after that, each field-moved event brings the next one. When the path is
 * used up, FinishMovement either hands the vehicle to the escape or puts its wagons back on the
 * grid and releases the lock. The vehicle map is shared by all runs, and a null movement in it
 * marks a vehicle that is not running.
 */
#include "gameplay/phases/rails/rail_vehicle_move_strategy.h"

#include <algorithm>

#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/rules/board_controller_base.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

// The escape is built from *helper_, so helper_ must stay declared before escape_ in the class:
// members are initialized in that order.
RailVehicleMoveStrategy::RailVehicleMoveStrategy(BoardControllerBase& controller, IBoardViewBase& view, int targetId,
                                                 std::unique_ptr<IRailVehicleMoveHelper> helper,
                                                 IRailMoveHelperFactory& factory)
    : controller_(controller),
      targetId_(targetId),
      helper_(std::move(helper)),
      escape_(factory.CreateRailVehicleEscape(controller, view, *helper_)),
      lifetime_(controller.Life()) {
    controller_.OnFieldMoved().Subscribe(lifetime_, [this](FieldModel& field) { OnMoveFinished(field); });
}

void RailVehicleMoveStrategy::Move(FieldModel& field) {
    if (field.Id() != targetId_) {
        return;
    }
    controller_.Locker().Increase("TrainMoveStrategy:Move");
    Vehicle& vehicle = vehicles_[&field];
    // The vehicle's own claims from an earlier run do not get in its way, because its movement was
    // given up when that run ended.
    vehicle.claimed = FindUnclaimedPath(field);
    vehicle.movement =
        std::make_unique<RailVehicleMovement>(controller_, field.Position(), vehicle.claimed, field.Direction());
    // Wagon cells are claimed only after the movement has been built, as they are not part of the
    // route ahead.
    for (const FieldModel* wagon : field.Children()) {
        vehicle.claimed.push_back(wagon->Position());
    }
    IPathFollowingVehicleMovement& movement = *vehicle.movement;
    // With no free cell ahead the run ends at once, which still matters: the vehicle may stand at
    // the edge and escape, and the lock must come down.
    if (!movement.HasNextPoint()) {
        FinishMovement(field, std::move(vehicle.movement));
        return;
    }

    helper_->UpdateVehicle(field, movement.GetNextPoint());
    TakeWagonsOffGrid(field);
    // The new movement knows nothing of the last run, so the first wagon's direction is carried
    // over. On a first run it is NONE, and UpdateWagons works it out.
    movement.SetPreviousDirection(vehicle.previousDirection);
    helper_->UpdateWagons(field, movement);
    controller_.SoundEvents().StartTrainSound(field);
}

void RailVehicleMoveStrategy::Destroy() {
    lifetime_.End();
    escape_->Destroy();
}

// The vehicles of a goal set off together, and the grid shows neither a running one's wagons nor where it will stop. So
// a later one keeps off an earlier one's rail, and goes on in its next turn.
std::vector<Point> RailVehicleMoveStrategy::FindUnclaimedPath(const FieldModel& field) const {
    const auto isClaimed = [this](Point cell) {
        return List::Any(vehicles_, [cell](const auto& entry) {
            return entry.second.movement && List::Contains(entry.second.claimed, cell);
        });
    };
    std::vector<Point> path = controller_.FinderModule().Helper().FindRailVehicleMovePath(field);
    // The first cell is kept untested, so the path must not be empty. Everything from the first
    // claimed cell on goes: of A, B, C, D with C claimed, A and B remain.
    path.erase(std::find_if(path.begin() + 1, path.end(), isClaimed), path.end());
    return path;
}

void RailVehicleMoveStrategy::OnMoveFinished(FieldModel& field) {
    const auto found = vehicles_.find(&field);
    // The event comes for other fields too; those that this strategy never moved are ignored.
    if (found == vehicles_.end()) {
        return;
    }
    Vehicle& vehicle = found->second;
    if (vehicle.movement) {
        NextStep(field, vehicle);
    } else {
        escape_->OnMoveFinished(field);
    }
}

void RailVehicleMoveStrategy::NextStep(FieldModel& field, Vehicle& vehicle) {
    IPathFollowingVehicleMovement& movement = *vehicle.movement;
    // Saved before UpdateDirection changes it, for the next run may start from here.
    vehicle.previousDirection = movement.CurrentDirection();
    movement.UpdateDirection();
    // FinishMovement looks for the cell ahead by the field's direction, so this must be up to date
    // before the path is tested for its end.
    field.ReplaceDirection(movement.CurrentDirection());
    controller_.HolderModule().UpdateFieldPosition(field, movement.PreviousPosition());

    // A wagon may still appear on the last step. FinishMovement then deals with it along with the
    // others, so it is taken off the grid below only if the run goes on.
    FieldModel* newWagon = helper_->SpawnWagonIfShould(field);
    if (!movement.HasNextPoint()) {
        FinishMovement(field, std::move(vehicle.movement));
        return;
    }
    if (newWagon) {
        controller_.HolderModule().RemoveFieldOnGrid(*newWagon);
    }
    helper_->UpdateVehicle(field, movement.GetNextPoint());
    helper_->UpdateWagons(field, movement);
}

void RailVehicleMoveStrategy::FinishMovement(FieldModel& field,
                                             std::unique_ptr<IPathFollowingVehicleMovement> movement) {
    const Point next = FinderHelper::GetNextPosition(field.Position(), field.Direction());
    if (helper_->IsEscape(next)) {
        TakeWagonsOffGrid(field);
        // The lock is not released on this branch. The escape does so after its last step.
        escape_->Execute(field, std::move(movement));
        controller_.SoundEvents().PlayTrainEscapeSound(field);
    } else {
        for (FieldModel* wagon : field.Children()) {
            controller_.HolderModule().SetFieldOnGrid(*wagon);
        }
        controller_.Locker().Decrease("TrainMoveStrategy:DefaultFinish");
    }
    controller_.SoundEvents().StopTrainSound(field);
}

void RailVehicleMoveStrategy::TakeWagonsOffGrid(const FieldModel& field) {
    for (FieldModel* wagon : field.Children()) {
        controller_.HolderModule().RemoveFieldOnGrid(*wagon);
    }
}

}  // namespace Jastrel::Gameplay
