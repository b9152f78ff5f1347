/*
 * Takes over a vehicle whose run has ended at the edge of the rail and steps it onward, one cell
 * for each finished move. The movement object is handed in by Execute, kept per vehicle, and
 * dropped after the last step. That last step also releases the lock that the move strategy
 * raised.
 */
#include "gameplay/phases/rails/rail_vehicle_escape_base.h"

#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/targets/i_fly_animation_controller.h"

namespace Jastrel::Gameplay {

RailVehicleEscapeBase::RailVehicleEscapeBase(BoardControllerBase& controller, IRailVehicleMoveHelper& helper)
    : controller_(controller), helper_(helper) {}

void RailVehicleEscapeBase::Execute(FieldModel& field, std::unique_ptr<IPathFollowingVehicleMovement> movement) {
    // Stored before the bounce, because AfterBounceAnim may run at once and looks the movement up
    // with at(), which throws if it is missing.
    escapers_[&field] = std::move(movement);
    controller_.HolderModule().RemoveFieldOnGrid(field);
    WaitForBounceAnimToEnd(field);
}

void RailVehicleEscapeBase::OnMoveFinished(FieldModel& fieldModel) {
    const auto escaper = escapers_.find(&fieldModel);
    if (escaper == escapers_.end()) {
        return;
    }
    IPathFollowingVehicleMovement& movement = *escaper->second;
    // The wagon count is read anew each time, since a step may spawn one. With three wagons, steps
    // follow at one to four added points, and the fifth ends the escape.
    if (movement.AddedPoints() <= static_cast<int>(fieldModel.Children().size()) + 1) {
        Step(fieldModel, movement);
        return;
    }
    escapers_.erase(escaper);
    controller_.Locker().Decrease("TrainEscape:EscapeTrain");
}

void RailVehicleEscapeBase::AfterBounceAnim(FieldModel& field) {
    controller_.FlyAnimationController().AnimateTarget(field.Position(), field.Id());
    controller_.ScoreController().Add(GetScore(field));
    Step(field, *escapers_.at(&field));
}

ScoreType RailVehicleEscapeBase::GetScore(const FieldModel& field) const {
    return controller_.Settings().targets.IsIdOfType(field.Id(), TargetType::Train) ? ScoreType::TRAIN
                                                                                    : ScoreType::TRAM;
}

void RailVehicleEscapeBase::Step(FieldModel& field, IPathFollowingVehicleMovement& movement) {
    // The path is used up by now, so a point must be added before GetNextPoint can return one.
    movement.AddPoint(FinderHelper::GetNextPosition(field.Position(), field.Direction()));
    if (FieldModel* wagon = helper_.SpawnWagonIfShould(field)) {
        controller_.HolderModule().RemoveFieldOnGrid(*wagon);
    }
    helper_.UpdateVehicle(field, movement.GetNextPoint());
    helper_.UpdateWagons(field, movement);
}

}  // namespace Jastrel::Gameplay
