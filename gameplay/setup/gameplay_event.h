#pragma once

#include <variant>
#include <vector>

#include "gameplay/field/field_id.h"
#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"
#include "shared/point.h"

namespace Jastrel::Gameplay {

enum class GameplayEventType {
    FieldSpawned = 0,
    FieldMoved = 1,
    FieldRotated = 2,
    FieldDestroyed = 3,
    Match = 4,
    Target = 6,
    Cascade = 7,
    StatusChanged = 9,
    TileChanged = 10,
    FieldChanged = 11,
};

// Kinds and customizations are those that a snapshot of the field would have had at that moment.

struct FieldSpawnEvent {
    static constexpr auto kType = GameplayEventType::FieldSpawned;

    FieldId fieldId;
    int customizationId;
    Point location;
    Direction direction;
    FieldColor color;
    BoostType boostType;
};

struct FieldMovedEvent {
    static constexpr auto kType = GameplayEventType::FieldMoved;

    FieldId fieldId;
    int customizationId;
    Point from;
    Point to;  ///< for an exit, the last cell on the board
    Direction direction;
    bool isExit;
};

struct FieldRotatedEvent {
    static constexpr auto kType = GameplayEventType::FieldRotated;

    FieldId fieldId;
    int customizationId;
    Point location;
    Direction from;
    Direction to;
};

struct FieldDestroyedEvent {
    static constexpr auto kType = GameplayEventType::FieldDestroyed;

    Point location;
    FieldId fieldId;
    int customizationId;
};

struct FieldInPosition {
    FieldId fieldId;
    int customizationId;
    Point position;
};

/// One run of cars.
struct MatchEvent {
    static constexpr auto kType = GameplayEventType::Match;

    std::vector<FieldInPosition> matchedCars;
    Point from;  ///< its top left end
    Point to;
    FieldColor color;
    int count;
};

struct TargetProgressEvent {
    static constexpr auto kType = GameplayEventType::Target;

    TargetType targetType;
    int customizationId;  ///< the goal's id
    int newProgress;
    int maxProgress;
};

/// A move matched more than one run.
struct CascadeEvent {
    static constexpr auto kType = GameplayEventType::Cascade;

    int cascades;  ///< the runs after the first
};

struct StatusChangedEvent {
    static constexpr auto kType = GameplayEventType::StatusChanged;

    FieldId fieldId;
    int customizationId;
    Point location;
    CarStateTypes state;
    int fromValue;
    int toValue;

    bool IsRemoved() const { return fromValue != 0 && toValue == 0; }
};

struct TileChangedEvent {
    static constexpr auto kType = GameplayEventType::TileChanged;

    Point location;
    TileFeatureType feature;
    int fromValue;
    int toValue;
};

/// A field's counter has changed, or its kind.
struct FieldChangedEvent {
    static constexpr auto kType = GameplayEventType::FieldChanged;

    Point location;
    int fromHP;
    int toHP;
    FieldId fieldId;
    int customizationId;
    FieldId newFieldId;
    int newCustomizationId;
};

struct GameplayEvent {
    std::variant<FieldSpawnEvent, FieldMovedEvent, FieldRotatedEvent, FieldDestroyedEvent, MatchEvent,
                 TargetProgressEvent, CascadeEvent, StatusChangedEvent, TileChangedEvent, FieldChangedEvent>
        record;

    GameplayEventType EventType() const {
        return std::visit([](const auto& held) { return held.kType; }, record);
    }

    /// Null for a record of another kind.
    template <typename Record>
    const Record* As() const {
        return std::get_if<Record>(&record);
    }
};

}  // namespace Jastrel::Gameplay
