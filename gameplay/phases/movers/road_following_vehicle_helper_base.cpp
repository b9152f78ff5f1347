/*
 * Carries out what a road vehicle's move means for the board: a new position, or removal with
 * score and animation. The caller has raised the lock beforehand. It is lowered here when the car
 * cannot move or escapes, while a change of position leaves that to the caller.
 */
#include "gameplay/phases/movers/road_following_vehicle_helper_base.h"

#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/targets/i_fly_animation_controller.h"

namespace Jastrel::Gameplay {

void RoadFollowingVehicleHelperBase::UpdateVehicle(FieldModel& field, Point position) {
    if (controller_.IsTileEmpty(position)) {
        field.ReplacePosition(position);
    } else {
        // Nothing moves, so no moved event follows that could lower the lock; without this line
        // the board would stay locked.
        controller_.Locker().Decrease("RoadFollowingVehicle:CornerMoveFinished");
    }
}

std::unique_ptr<IPathFollowingVehicleMovement> RoadFollowingVehicleHelperBase::CreateMovement(const FieldModel& field,
                                                                                              int targetId) {
    return std::make_unique<RoadVehicleMovement>(
        controller_, field.Position(), controller_.FinderModule().Helper().FindPathForRoadVehicle(field, targetId),
        field.Direction());
}

bool RoadFollowingVehicleHelperBase::IsFinishTile(Point position, int targetId) const {
    return FinderHelper::IsRallyRaceFinishTile(controller_.GetTile(position), targetId);
}

void RoadFollowingVehicleHelperBase::EscapeAfterDelay(float, FieldModel& field,
                                                      std::function<void(FieldModel&)> afterEscape) {
    Escape(field);
    afterEscape(field);
}

void RoadFollowingVehicleHelperBase::Escape(FieldModel& field) {
    // The animation and the score read the car's position and id, so they come before it is
    // destroyed. The lock goes down last, so that the loop resumes on a board without the car.
    controller_.FlyAnimationController().AnimateTarget(field.Position(), field.Id());
    controller_.ScoreController().Add(GetScore(field));
    controller_.DestroyField(field);
    controller_.Locker().Decrease("RoadFollowingVehicle:Escape");
}

ScoreType RoadFollowingVehicleHelperBase::GetScore(const FieldModel& field) const {
    // An id that does not belong to a rally goal scores as a race.
    return controller_.Settings().targets.IsIdOfType(field.Id(), TargetType::Rally) ? ScoreType::RALLY
                                                                                    : ScoreType::RACE;
}

}  // namespace Jastrel::Gameplay
