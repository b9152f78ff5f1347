#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/level/car_static_data.h"
#include "gameplay/level/enums.h"
#include "shared/storage/record.h"

namespace Jastrel::Gameplay {

/// The `barrier` value of a cell under a barrier's arm.
constexpr int kBarrierSign = 1177;

/// The object that stands on a cell.
struct FieldObjectData {
    int objectId = 0;  ///< a car id, or the id of a blocker or target row
    int target = 0;    ///< goal count or hit points
    FieldColor color = FieldColor::None;
    Direction direction = Direction::NONE;
    std::vector<std::string> status;  ///< names of `CarStateTypes`
    int stake = 0;                    ///< stacked road cones
    int pole = 0;                     ///< 1 antenna off, 2 antenna on, 3 traffic light on, 4 traffic light off
    int barrier = 0;                  ///< `kBarrierSign` under an arm, the arm's length on a base
    FieldColor tarpaulin = FieldColor::None;
    int obstacle = 0;  ///< hit points of the fountain or silo that covers the cell
    int block = 0;     ///< blockade layers of a BLOCKED car

    static void Members(auto& member) {
        member("objectId", &FieldObjectData::objectId);
        member("target", &FieldObjectData::target);
        member("color", &FieldObjectData::color);
        member("direction", &FieldObjectData::direction);
        member("status", &FieldObjectData::status);
        member("stake", &FieldObjectData::stake);
        member("pole", &FieldObjectData::pole);
        member("barrier", &FieldObjectData::barrier);
        member("tarpaulin", &FieldObjectData::tarpaulin);
        member("obstacle", &FieldObjectData::obstacle);
        member("block", &FieldObjectData::block);
    }
};

/// The goal that a cell's ground counts for.
struct TileObjectData {
    int objectId = 0;  ///< the goal's id; 0 for none
    int target = 0;    ///< a count, a runway's length, or the shape of a rail or road piece
    Direction runwayDirection = Direction::NONE;

    static void Members(auto& member) {
        member("objectId", &TileObjectData::objectId);
        member("target", &TileObjectData::target);
        member("runwayDirection", &TileObjectData::runwayDirection);
    }
};

/// One cell of a level: its ground and the object on it.
struct FieldData : CarStaticData {
    FieldType type = FieldType::Empty;
    Direction arrow = Direction::NONE;
    StopState stop = StopState::None;
    Direction sign = Direction::NONE;
    FieldObjectData objectData;
    TileObjectData tileData;
    int railsDirection = 0;  ///< only the oldest format uses it

    /// What the editor's seed finder chose for a random car.
    Direction seedDirection = Direction::NONE;
    int seedObjectId = 0;
    std::optional<std::string> seedAsset;

    /// Set while a game is built, and never stored.
    std::string asset;
    int wagonCustomizationId = 0;
    bool accessible = true;

    /// Throws, quoting the text, when that is not "x_y".
    Point Position() const;
    int X() const { return Position().x; }
    int Y() const { return Position().y; }
    void SetPosition(Point position);
    const std::optional<std::string>& PositionString() const { return positionText_; }
    void SetPositionString(std::string text);

    bool IsTypeOf(FieldType wanted) const { return type == wanted; }
    bool HasStatus(CarStateTypes state) const;
    bool IsBarrierBase() const { return objectData.barrier >= 1 && objectData.barrier != kBarrierSign; }

    void SetSeed(int objectId, std::string carAsset, Direction direction);

    bool IsTargetSet() const { return objectData.objectId > 0 || objectData.target > 0 || type != FieldType::Empty; }
    void SetTarget(int objectId, int target, FieldType objectType);
    void ClearTarget() { SetTarget(0, 0, FieldType::Empty); }

    bool IsTileTargetSet() const { return tileData.objectId > 0 || tileData.target > 0; }
    /// Keeps the runway's direction.
    void SetTileTarget(int objectId, int target) { tileData = {objectId, target, tileData.runwayDirection}; }

    std::string ToString() const;

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("position", Property<std::string>(&FieldData::PositionString, &FieldData::SetPositionString));
        member("type", &FieldData::type);
        member("arrow", &FieldData::arrow);
        member("stop", &FieldData::stop);
        member("sign", &FieldData::sign);
        member("objectData", &FieldData::objectData);
        member("tileData", &FieldData::tileData);
        member("railsDirection", &FieldData::railsDirection);
        member("SeedDirection", &FieldData::seedDirection);
        member("SeedObjectId", &FieldData::seedObjectId);
        member("SeedAsset", &FieldData::seedAsset);
        LegacyMembers(member);
    }

private:
    template <class T>
    static auto IntoObject(T FieldObjectData::* part) {
        return ReadInto<T>([part](FieldData& cell, T value) { cell.objectData.*part = std::move(value); });
    }

    /// Levels from before the nested records carry these keys on the cell itself.
    static void LegacyMembers(auto& member) {
        member("color", IntoObject(&FieldObjectData::color));
        member("direction", IntoObject(&FieldObjectData::direction));
        member("status", IntoObject(&FieldObjectData::status));
        member("objectId", IntoObject(&FieldObjectData::objectId));
        member("target", IntoObject(&FieldObjectData::target));
        member("finish", IntoObject(&FieldObjectData::target));
        member("stake", IntoObject(&FieldObjectData::stake));
        member("block", IntoObject(&FieldObjectData::block));
        member("pole", IntoObject(&FieldObjectData::pole));
        member("tarpaulin", IntoObject(&FieldObjectData::tarpaulin));
        member("obstacle", IntoObject(&FieldObjectData::obstacle));
        member("Barrier", IntoObject(&FieldObjectData::barrier));
        member("runwayDirection", ReadInto<Direction>([](FieldData& cell, Direction direction) {
                   cell.tileData.runwayDirection = direction;
               }));
        // Some tools write derived values under these names; they must not overwrite the stored ones.
        for (const char* key :
             {"Stake", "Pole", "Block", "Sign", "Stop", "Type", "Color", "Direction", "Arrow", "Target", "ObjectId",
              "Position", "Status", "Tarpaulin", "RunwayDirection", "Obstacle"}) {
            member(key, NotInText());
        }
    }

    std::optional<std::string> positionText_;
    std::optional<Point> position_;
};

}  // namespace Jastrel::Gameplay
