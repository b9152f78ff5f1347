/*
 * Drives the cars of one goal in two halves. Move raises the lock and sends the car to the last
 * cell it can reach; the board's moved event then brings OnMoveFinished, which updates path,
 * direction and grid. The lock is lowered by CheckAfterMove, or by the helper if the target cell
 * is taken or the car escapes.
 */
#include "gameplay/phases/movers/rally_race_move_strategy.h"

#include "gameplay/phases/car_move.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {

RallyRaceMoveStrategy::RallyRaceMoveStrategy(BoardControllerBase& controller, IBoardViewBase& view, int targetId,
                                             IRailMoveHelperFactory& railMoveHelperFactory)
    : controller_(controller),
      targetId_(targetId),
      helper_(railMoveHelperFactory.CreateRoadVehicleEscape(controller, view)),
      lifetime_(controller.Life()) {
    controller_.OnFieldMoved().Subscribe(lifetime_, [this](FieldModel& field) { OnMoveFinished(field); });
}

void RallyRaceMoveStrategy::Move(FieldModel& field) {
    if (field.Id() != targetId_) {
        return;
    }
    controller_.Locker().Increase("RallyRaceMoveStrategy:Move");
    if (helper_->IsFinishTile(field.Position(), targetId_)) {
        Leave(field);  // before asking for the road: there is none beyond a finish
        return;
    }

    // The first move creates the entry and its movement; later moves go on with the same path.
    Vehicle& vehicle = movingVehicles_[&field];
    if (!vehicle.movement) {
        vehicle.movement = helper_->CreateMovement(field, targetId_);
    }
    // Must be stored before UpdateVehicle changes the position, because CheckAfterMove measures
    // the step from it.
    vehicle.previousPosition = field.Position();

    const Point end = controller_.FinderModule().Helper().FindPathFollowingCarLastAvailablePosition(field, targetId_);
    helper_->PlayAnimations(field);
    helper_->UpdateVehicle(field, end);
    helper_->PlaySound(field);
}

void RallyRaceMoveStrategy::OnMoveFinished(FieldModel& field) {
    if (field.Id() != targetId_) {
        return;
    }
    // A car that this strategy has not moved has no entry, and its path and the lock are left
    // alone.
    if (const auto found = movingVehicles_.find(&field); found != movingVehicles_.end()) {
        CheckAfterMove(field, found->second);
    }
    helper_->StopSound();
}

void RallyRaceMoveStrategy::CheckAfterMove(FieldModel& field, Vehicle& vehicle) {
    IPathFollowingVehicleMovement& movement = *vehicle.movement;
    movement.UpdatePath(CalculateDiff(vehicle.previousPosition, field.Position()));
    movement.UpdateDirection();
    field.ReplaceDirection(movement.CurrentDirection());
    movement.SetPreviousDirection(Direction::NONE);

    // Not from the movement's previous cell, which is wrong once a car has run off a road that has no finish.
    controller_.HolderModule().UpdateFieldPosition(field, vehicle.previousPosition);

    if (!movement.HasNextPoint() && helper_->IsFinishTile(field.Position(), targetId_)) {
        // May erase the entry behind `vehicle` and `movement`, so neither can be used after this
        // call.
        Leave(field);
    } else {
        controller_.Locker().Decrease("RallyRaceMoveStrategy:DefaultFinish");
    }
}

void RallyRaceMoveStrategy::Leave(FieldModel& field) {
    // The car is off the board by the time the callback runs; its address serves only as the key.
    helper_->EscapeAfterDelay(kFinishDelay, field, [this](FieldModel& gone) { movingVehicles_.erase(&gone); });
}

}  // namespace Jastrel::Gameplay
