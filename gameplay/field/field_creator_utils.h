#pragma once

#include "gameplay/field/field_model.h"
#include "gameplay/level/game_settings.h"

/// The kinds of field, by which each gets its mover and its hit reaction. A target whose id is no goal of the level is
/// of no kind.
namespace Jastrel::Gameplay::FieldCreatorUtils {

bool IsCarMovement(const FieldModel& field);
bool IsRunnerMovement(const FieldModel& field);
bool IsPlowMovement(const FieldModel& field);
bool IsPoliceCarMovement(const FieldModel& field);
bool IsRollerMovement(const FieldModel& field);
bool IsAmbulanceMovement(const FieldModel& field, const GameTargets& targets);
bool IsTaxiMovement(const FieldModel& field, const GameTargets& targets);
bool IsRallyRaceMovement(const FieldModel& field, const GameTargets& targets);

bool IsTarget(const FieldModel& field);
bool IsBin(const FieldModel& field, const GameTargets& targets);
bool IsTire(const FieldModel& field, const GameTargets& targets);
bool IsBalloon(const FieldModel& field, const GameTargets& targets);
bool IsWreck(const FieldModel& field, const GameTargets& targets);
bool IsColorTarget(const FieldModel& field, const GameTargets& targets);
bool IsBatteryCar(const FieldModel& field, const GameTargets& targets);

bool IsBlocker(const FieldModel& field);
bool IsRoadCone(const FieldModel& field);
bool IsSmog(const FieldModel& field);
bool IsAntenna(const FieldModel& field);
bool IsTrafficLight(const FieldModel& field);
bool IsSilo(const FieldModel& field);
bool IsFountain(const FieldModel& field);
bool IsBarrier(const FieldModel& field);
bool IsCollectable(const FieldModel& field);

}  // namespace Jastrel::Gameplay::FieldCreatorUtils
