/*
 * Translates a live field into a snapshot's values, and a snapshot back into the field type and id
 * that `FieldModel` is constructed with. On the way in, the kind is chosen first, from the field's
 * type and then its goal, flags, pole, cones or id; the kind and the status flags then decide
 * which single counter is kept. On the way back, `kRebuilt` supplies what the kind alone
 * determines. Both ways lean on the declaration order of `FieldId`.
 */
#include "gameplay/field/field_memento.h"

#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "gameplay/field/field_model.h"
#include "gameplay/field/gameplay_car_config.h"
#include "gameplay/level/game_settings.h"

namespace Jastrel::Gameplay {
namespace {

// Snow and grass goals have no row because they live on tiles; `ChooseTargetKind` answers them
// with errors of their own.
constexpr std::pair<TargetType, FieldId> kTargetKinds[] = {
    {TargetType::Ambulance, FieldId::CustomizableAmbulance},
    {TargetType::Train, FieldId::TrainLocomotive},
    {TargetType::Tram, FieldId::TramLocomotive},
    {TargetType::Wreck, FieldId::Wreck},
    {TargetType::Balloon, FieldId::Balloon},
    {TargetType::Tire, FieldId::Tire},
    {TargetType::Bin, FieldId::Bin},
    {TargetType::Blue, FieldId::BlueObstacle},
    {TargetType::Green, FieldId::GreenObstacle},
    {TargetType::Orange, FieldId::OrangeObstacle},
    {TargetType::Red, FieldId::RedObstacle},
    {TargetType::Violet, FieldId::VioletObstacle},
    {TargetType::Yellow, FieldId::YellowObstacle},
    {TargetType::Taxi, FieldId::Taxi},
    {TargetType::TowTruck, FieldId::BatteryCar},
    {TargetType::Rally, FieldId::RallyCar},
    {TargetType::Race, FieldId::RaceCar},
};

// The first that applies wins.
constexpr std::pair<bool (FieldModel::*)() const, FieldId> kBlockerKinds[] = {
    {&FieldModel::IsWagon, FieldId::Wagon},
    {&FieldModel::IsBarrier, FieldId::BarrierBase},
    {&FieldModel::IsSmog, FieldId::Smog},
    {&FieldModel::IsSilo, FieldId::Silo},
    {&FieldModel::IsFountainH, FieldId::FountainHorizontal},
    {&FieldModel::IsFountainV, FieldId::FountainVertical},
    {&FieldModel::IsChopper, FieldId::Chopper},
    {&FieldModel::IsSmallPlane, FieldId::SmallPlane},
    {&FieldModel::IsBigPlane, FieldId::BigPlane},
};

// Read in both directions, so a pole value and a kind may each appear only once. `kNone` has no
// row and is what `AsLegacyPoleValue` falls back to.
constexpr std::pair<int, FieldId> kPoleKinds[] = {
    {PoleState::kAntennaOff, FieldId::AntennaOff},
    {PoleState::kAntennaOn, FieldId::AntennaOn},
    {PoleState::kTrafficLightOn, FieldId::TrafficLightOn},
    {PoleState::kTrafficLightOff, FieldId::TrafficLightOff},
};

// The two random states are listed with no bits so that they pass without an error and leave no
// trace in the snapshot. A state with no row at all makes `FlagOf` throw.
constexpr std::pair<CarStateTypes, int> kStateFlags[] = {
    {CarStateTypes::RANDOM_COLOR, FieldStateFlags::kNone}, {CarStateTypes::RANDOM_DIRECTION, FieldStateFlags::kNone},
    {CarStateTypes::SLEEP, FieldStateFlags::kSleep},       {CarStateTypes::BLOCKED, FieldStateFlags::kBlocked},
    {CarStateTypes::TARRED, FieldStateFlags::kTarred},     {CarStateTypes::TARPAULIN, FieldStateFlags::kTarpaulin},
    {CarStateTypes::HAT, FieldStateFlags::kHat},
};

// What the kinds from `first` to `last` are made again as.
struct Rebuilt {
    FieldId first;
    FieldId last;
    FieldType type;
    // Empty where the kind alone gives no id through this table: cars use their own enum value,
    // and an invisible blocker must carry its id in `customizationId`.
    std::optional<int> legacyId;
};

// Both ends of a row are included and the rows do not overlap. A kind that falls in no row, such
// as `Police`, cannot be made again.
constexpr Rebuilt kRebuilt[] = {
    {FieldId::CarBlue, FieldId::CarYellow, FieldType::Car, {}},
    {FieldId::Blocker, FieldId::Blocker, FieldType::Blocker, -1},
    {FieldId::CustomizableAmbulance, FieldId::Taxi, FieldType::Target, -1},
    {FieldId::BigPlane, FieldId::Chopper, FieldType::Blocker, -1},
    {FieldId::TrainLocomotive, FieldId::TramLocomotive, FieldType::Target, -1},
    {FieldId::Wagon, FieldId::Wagon, FieldType::Blocker, 0},
    {FieldId::RaceCar, FieldId::VioletObstacle, FieldType::Target, -1},
    {FieldId::RoadConeGray, FieldId::RoadConeYellow, FieldType::Blocker, 0},
    {FieldId::BarrierBase, FieldId::Barrier, FieldType::Empty, 0},
    {FieldId::AntennaOn, FieldId::Silo, FieldType::Blocker, 0},
    {FieldId::Roller, FieldId::Roller, FieldType::Roller, GameplayCarConfig::kRoller},
    {FieldId::SnowPlow, FieldId::SnowPlow, FieldType::Plow, 0},
    {FieldId::GarbageTruck, FieldId::GarbageTruck, FieldType::Runner, GameplayCarConfig::kRunnerSign},
    {FieldId::Smog, FieldId::Smog, FieldType::Blocker, 0},
    {FieldId::InvisibleBlocker, FieldId::InvisibleBlocker, FieldType::Blocker, {}},
};

bool IsAmong(FieldId kind, FieldId first, FieldId last) {
    return first <= kind && kind <= last;
}

const Rebuilt* FindRebuilt(FieldId kind) {
    for (const Rebuilt& row : kRebuilt) {
        if (IsAmong(kind, row.first, row.last)) {
            return &row;
        }
    }
    return nullptr;
}

// Needs the goals of the level the field belongs to: a target's id is looked up there, and an id
// without a goal throws instead of yielding a default kind.
FieldId ChooseTargetKind(const FieldModel& field, const GameTargets& targets) {
    const auto target = targets.TryGet(field.Id());
    if (!target) {
        throw std::out_of_range(fmt::format("The level has no goal with id {}", field.Id()));
    }
    for (const auto& [type, kind] : kTargetKinds) {
        if (type == target->type) {
            return kind;
        }
    }
    if (target->type == TargetType::Snow) {
        throw std::invalid_argument("snow should be tile not field");
    }
    if (target->type == TargetType::Grass) {
        throw std::invalid_argument("grass should be tile not field");
    }
    throw std::invalid_argument(fmt::format("{} = {} not supported", "targetType", EnumName(target->type)));
}

FieldId ChooseBlockerKind(const FieldModel& field) {
    for (const auto& [applies, kind] : kBlockerKinds) {
        if ((field.*applies)()) {
            return kind;
        }
    }
    // Reached only when none of the flags above applied. A pole with an unlisted value throws
    // here, so it is never saved as a plain blocker.
    if (field.Pole() != PoleState::kNone) {
        if (const auto kind = FieldMemento::PoleValueToFieldId(field.Pole())) {
            return *kind;
        }
        throw std::invalid_argument(fmt::format("There is no pole of kind {}", field.Pole()));
    }
    // The colour is checked before it indexes the cone table, where a value out of range would
    // throw; such a stack goes on to the last line instead.
    if (field.Stake() > 0 && field.Color() >= FieldColor::None && field.Color() <= FieldColor::Yellow) {
        return FieldIdUtils::AsRoadCone(field.Color());
    }
    // What is left is told apart by movement: a blocker that started at 2:3 and still stands there
    // is a `Blocker`, while one now at 2:4 is an `InvisibleBlocker`.
    return field.Position() == field.StartPosition().position ? FieldId::Blocker : FieldId::InvisibleBlocker;
}

// A field of type `Empty` is either the base, known by its flag, or an arm, which must have a
// direction.
FieldId ChooseBarrierKind(const FieldModel& field) {
    if (field.IsBarrier()) {
        return FieldId::BarrierBase;
    }
    if (field.Direction() == Direction::NONE) {
        throw std::invalid_argument("A field without a type must be a barrier's base, or an arm with a direction");
    }
    return FieldId::Barrier;
}

// Car ids equal their enum values, so id 4 becomes `CarRed`. The cast comes before the range test,
// which is well defined because a scoped enum has `int` beneath it; ids outside the run go on to
// the two special vehicles.
FieldId ChooseVehicleKind(int id) {
    if (const auto kind = static_cast<FieldId>(id); IsAmong(kind, FieldId::CarRandom, FieldId::CarYellow)) {
        return kind;
    }
    if (id == GameplayCarConfig::kRoller) {
        return FieldId::Roller;
    }
    if (id == GameplayCarConfig::kRunnerSign) {
        return FieldId::GarbageTruck;
    }
    throw std::invalid_argument(fmt::format("Field.Id {} is unknown!", id));
}

int FlagOf(CarStateTypes state) {
    for (const auto& [known, flag] : kStateFlags) {
        if (known == state) {
            return flag;
        }
    }
    throw std::out_of_range(fmt::format("state {} is not convertible", EnumName(state)));
}

// Equality and the hash both read this one list, so equal snapshots get equal hashes. A member
// added here needs a `HashOf` that accepts its type.
auto Compared(const FieldMemento& m) {
    return std::tie(m.fieldId, m.customizationId, m.position, m.direction, m.originalPosition, m.originalDirection,
                    m.statusFlags, m.color, m.tarpColor, m.hitPoints);
}

template <typename Value>
uint32_t HashOf(Value value) {
    return static_cast<uint32_t>(value);
}

// The exclusive or ignores order, so 3:4 and 4:3 both give 7; equality still tells them apart.
uint32_t HashOf(Point point) {
    return HashOf(point.x ^ point.y);
}

}  // namespace

FieldId FieldMemento::ChooseFieldId(const FieldModel& field, const GameTargets& targets) {
    switch (field.FieldType()) {
        case FieldType::Target: return ChooseTargetKind(field, targets);
        case FieldType::Blocker: return ChooseBlockerKind(field);
        case FieldType::Plow: return FieldId::SnowPlow;
        case FieldType::Empty: return ChooseBarrierKind(field);
        default: return ChooseVehicleKind(field.Id());
    }
}

// A wagon gives up its id for its variant, which is why `GetLegacyId` answers 0 for wagons.
// Vehicles need nothing here, as their kind already settles the id.
int FieldMemento::ChooseCustomization(const FieldModel& field) {
    if (field.HasType(FieldType::Blocker)) {
        return field.IsWagon() ? field.CustomizationId() : field.Id();
    }
    return field.HasType(FieldType::Target) ? field.Id() : kNoCustomization;
}

int FieldMemento::ChooseFlags(const FieldModel& field) {
    int flags = FieldStateFlags::kNone;
    for (const CarStateTypes state : field.States()) {
        flags |= FlagOf(state);
    }
    return flags;
}

// The kind is tested before the block, so a blocked target keeps its hit points and a blocked cone
// stack its cones. `FieldModel` uses the same tests on the kind to put the number back into the
// right counter.
int FieldMemento::ChooseHitPoints(const FieldModel& field) const {
    if (IsHittableTarget()) {
        return field.HitPoints();
    }
    if (IsRoadCone()) {
        return field.Stake();
    }
    if (IsBlockedCar() || field.Block() > 0) {
        return field.Block();
    }
    return IsSiloOrFountain() ? field.ObstaclePoints() : 0;
}

std::optional<FieldId> FieldMemento::PoleValueToFieldId(int pole) {
    for (const auto& [value, kind] : kPoleKinds) {
        if (value == pole) {
            return kind;
        }
    }
    return std::nullopt;
}

int FieldMemento::AsLegacyPoleValue() const {
    for (const auto& [value, kind] : kPoleKinds) {
        if (kind == fieldId) {
            return value;
        }
    }
    return PoleState::kNone;
}

bool FieldMemento::IsRoadCone() const {
    return IsAmong(fieldId, FieldId::RoadConeGray, FieldId::RoadConeYellow);
}

// `BatteryCar` is named separately because it is declared ahead of the run that starts at `Bin`.
bool FieldMemento::IsHittableTarget() const {
    return fieldId == FieldId::BatteryCar || IsAmong(fieldId, FieldId::Bin, FieldId::VioletObstacle);
}

bool FieldMemento::IsSiloOrFountain() const {
    return IsAmong(fieldId, FieldId::FountainHorizontal, FieldId::Silo);
}

FieldType FieldMemento::ResolveFieldType() const {
    const Rebuilt* rebuilt = FindRebuilt(fieldId);
    if (rebuilt == nullptr) {
        throw std::out_of_range(fmt::format("fieldId {} cannot be made from a snapshot", EnumName(fieldId)));
    }
    return rebuilt->type;
}

// A stored id wins over the table, so a target saved with goal id 7 comes back with 7. Without
// one, a car gives its enum value, `CarRed` being 4, and other kinds the id in their row. Throws
// where there is neither.
int FieldMemento::GetLegacyId() const {
    if (customizationId != kNoCustomization) {
        return fieldId == FieldId::Wagon ? 0 : customizationId;
    }
    if (IsAmong(fieldId, FieldId::CarBlue, FieldId::CarYellow)) {
        return static_cast<int>(fieldId);
    }
    const Rebuilt* rebuilt = FindRebuilt(fieldId);
    if (rebuilt == nullptr || !rebuilt->legacyId) {
        throw std::invalid_argument(fmt::format("Field type {} id is unknown!", EnumName(fieldId)));
    }
    return *rebuilt->legacyId;
}

std::string FieldMemento::ToString() const {
    return fmt::format("{}({}) at {}:{}", EnumName(fieldId), customizationId, position.x, position.y);
}

bool FieldMemento::operator==(const FieldMemento& other) const {
    return Compared(*this) == Compared(other);
}

int FieldMemento::GetHashCode() const {
    uint32_t hash = 0;
    // The comma fold takes the members in the order of `Compared`. `CarRed` without customization
    // starts with 4, then 4 * 397 = 1588 is combined with -1 as unsigned, giving 4294965707.
    // Unsigned arithmetic lets the product wrap without undefined behaviour.
    std::apply([&](const auto&... member) { ((hash = hash * 397U ^ HashOf(member)), ...); }, Compared(*this));
    return static_cast<int>(hash);
}

}  // namespace Jastrel::Gameplay
