#pragma once

#include <optional>
#include <string>

#include "gameplay/field/field_id.h"
#include "gameplay/level/primitives.h"
#include "shared/point.h"

namespace Jastrel::Gameplay {

class FieldModel;
class GameTargets;

/// Bits of `FieldMemento::statusFlags`.
namespace FieldStateFlags {
inline constexpr int kNone = 0;
inline constexpr int kSleep = 1;
inline constexpr int kBlocked = 2;
inline constexpr int kTarred = 4;
inline constexpr int kTarpaulin = 8;
inline constexpr int kHat = 16;
}  // namespace FieldStateFlags

/// A snapshot of one field, from which the field can be made again.
struct FieldMemento {
    static constexpr int kNoCustomization = -1;

    FieldId fieldId{};
    int customizationId = kNoCustomization;  // a target's goal id, a wagon's variant, another blocker's id
    Point position;
    Direction direction{};
    Point originalPosition;
    Direction originalDirection{};
    Point parentPosition;
    int statusFlags = FieldStateFlags::kNone;
    FieldColor color{};
    FieldColor tarpColor{};
    int hitPoints = 0;  // the one counter that matters for this kind

    /// Throws for a field of no known kind.
    static FieldId ChooseFieldId(const FieldModel& field, const GameTargets& targets);
    static int ChooseCustomization(const FieldModel& field);
    /// Throws for a state that has no flag.
    static int ChooseFlags(const FieldModel& field);
    /// Needs `fieldId` and `statusFlags` to be set.
    int ChooseHitPoints(const FieldModel& field) const;
    static std::optional<FieldId> PoleValueToFieldId(int pole);

    bool IsRoadCone() const;
    bool IsHittableTarget() const;
    bool IsBlockedCar() const { return (statusFlags & FieldStateFlags::kBlocked) != 0; }
    bool IsSiloOrFountain() const;
    int AsLegacyPoleValue() const;
    /// Both throw for kinds that cannot be made again: boosters and the random car.
    FieldType ResolveFieldType() const;
    int GetLegacyId() const;

    /// For instance "CarRed(-1) at 3:4".
    std::string ToString() const;
    /// Both leave `parentPosition` out.
    bool operator==(const FieldMemento& other) const;
    int GetHashCode() const;
};

}  // namespace Jastrel::Gameplay
