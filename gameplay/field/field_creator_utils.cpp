/*
 * Sorts fields into kinds by up to three things: the field's type, its own flags such as `IsSilo`,
 * and, for a target, the type of the level goal that its id names. The tests that take `targets`
 * go through `IsTarget` first, because an id is read as a goal id only on a target; on a car the
 * same number says which car it is. Nothing is stored here, so an answer follows the field as it
 * changes.
 */
#include "gameplay/field/field_creator_utils.h"

#include "gameplay/level/targets_info.h"

namespace Jastrel::Gameplay::FieldCreatorUtils {

bool IsCarMovement(const FieldModel& field) {
    return field.HasType(FieldType::Car);
}

bool IsRunnerMovement(const FieldModel& field) {
    return field.HasType(FieldType::Runner);
}

bool IsPlowMovement(const FieldModel& field) {
    return field.HasType(FieldType::Plow);
}

bool IsPoliceCarMovement(const FieldModel& field) {
    return field.HasType(FieldType::Police);
}

bool IsRollerMovement(const FieldModel& field) {
    return field.HasType(FieldType::Roller);
}

bool IsAmbulanceMovement(const FieldModel& field, const GameTargets& targets) {
    return IsTarget(field) && targets.IsIdOfType(field.Id(), TargetType::Ambulance);
}

bool IsTaxiMovement(const FieldModel& field, const GameTargets& targets) {
    return IsTarget(field) && targets.IsIdOfType(field.Id(), TargetType::Taxi);
}

bool IsRallyRaceMovement(const FieldModel& field, const GameTargets& targets) {
    return IsTarget(field) && targets.IsIdOfType(field.Id(), TargetsInfo::kRallyRaceVehicles);
}

bool IsTarget(const FieldModel& field) {
    return field.HasType(FieldType::Target);
}

bool IsBin(const FieldModel& field, const GameTargets& targets) {
    return IsTarget(field) && targets.IsIdOfType(field.Id(), TargetType::Bin);
}

bool IsTire(const FieldModel& field, const GameTargets& targets) {
    return IsTarget(field) && targets.IsIdOfType(field.Id(), TargetType::Tire);
}

bool IsBalloon(const FieldModel& field, const GameTargets& targets) {
    return IsTarget(field) && targets.IsIdOfType(field.Id(), TargetType::Balloon);
}

bool IsWreck(const FieldModel& field, const GameTargets& targets) {
    return IsTarget(field) && targets.IsIdOfType(field.Id(), TargetType::Wreck);
}

bool IsColorTarget(const FieldModel& field, const GameTargets& targets) {
    return IsTarget(field) && targets.IsIdOfType(field.Id(), TargetsInfo::kColorTargets);
}

// The battery car is the field of a `TowTruck` goal; `kTargetKinds` in the snapshot code pairs the
// two in the same way.
bool IsBatteryCar(const FieldModel& field, const GameTargets& targets) {
    return IsTarget(field) && targets.IsIdOfType(field.Id(), TargetType::TowTruck);
}

bool IsBlocker(const FieldModel& field) {
    return field.HasType(FieldType::Blocker);
}

// Holds only while the blocker has at least one cone left, so a stack that is hit down to zero
// stops being a road cone.
bool IsRoadCone(const FieldModel& field) {
    return FieldModel::IsFieldStake(&field);
}

bool IsSmog(const FieldModel& field) {
    return FieldModel::IsFieldSmog(&field);
}

bool IsAntenna(const FieldModel& field) {
    return IsBlocker(field) && field.IsAntenna();
}

bool IsTrafficLight(const FieldModel& field) {
    return IsBlocker(field) && field.IsTrafficLight();
}

bool IsSilo(const FieldModel& field) {
    return IsBlocker(field) && field.IsSilo();
}

bool IsFountain(const FieldModel& field) {
    return IsBlocker(field) && field.IsFountain();
}

// Asks for no field type, since a barrier's base made from a snapshot is of type `Empty` and a
// blocker test would miss it.
bool IsBarrier(const FieldModel& field) {
    return field.IsBarrier();
}

bool IsCollectable(const FieldModel& field) {
    return field.HasType(FieldType::Collectable);
}

}  // namespace Jastrel::Gameplay::FieldCreatorUtils
