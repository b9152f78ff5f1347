#pragma once

#include "gameplay/level/board_tutorial.h"
#include "gameplay/level/field_data.h"

namespace Jastrel::Shared {
class JsonReader;
}

namespace Jastrel::Gameplay {

/// One goal of a level; its id names a row of the target table.
struct TargetData : CarStaticData {
    int parameter = 0;  ///< as a rule, the amount to reach
    /// The name of its kind, as older tools kept it in memory. It is never stored, so a level read back has none.
    std::string type;

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("parameter", &TargetData::parameter);
    }
};

/// So many cars of one colour.
struct CarRandom : CarStaticData {
    int type = 0;  ///< a car id
    int count = 0;

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("type", &CarRandom::type);
        member("count", &CarRandom::count);
    }
};

struct CarRandomness : CarStaticData {
    std::vector<CarRandom> inPool;   ///< what the car queue is made of
    std::vector<CarRandom> atStart;  ///< what the random cars on the board may become

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("InPool", &CarRandomness::inPool);
        member("AtStart", &CarRandomness::atStart);
    }
};

/// The format upgrades that contents can have had: the game upgrades older ones as it reads them.
inline constexpr int kLatestConversion = 4;

/// A level's contents, as the board database stores them.
struct BoardData : CarStaticData {
    int conversion = 0;  ///< the last format upgrade that was applied
    int moves = 0;
    CarRandomness randomness;
    std::vector<FieldData> fields;  ///< their order is the order of the board's fields, and so changes seeded games
    std::optional<BoardTutorial> tutorial;
    std::optional<std::string> position;  ///< the editor's note; never stored

    /// Both throw `JsonError`.
    static BoardData Parse(std::string_view text, std::string name = {});
    static BoardData Read(const JsonReader& json);

    /// Compact JSON without the members that are zero.
    std::string ToString() const;

    /// Old contents have a single goal, or none; the first call makes it their list, which is stored from then on.
    const std::vector<TargetData>& Targets() const;
    std::vector<TargetData>& Targets();
    void SetTargets(std::vector<TargetData> targets) { targets_ = std::move(targets); }

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("conversion", &BoardData::conversion);
        member("moves", &BoardData::moves);
        member("target", Property<TargetData>([](const BoardData& data) { return data.target_; },
                                              [](BoardData& data, TargetData target) { data.target_ = target; }));
        member("targets", Property<std::vector<TargetData>>([](const BoardData& data) { return data.targets_; },
                                                            &BoardData::SetTargets));
        member("randomness", &BoardData::randomness);
        member("Tutorial", &BoardData::tutorial);
        member("fields", &BoardData::fields);
    }

private:
    mutable std::optional<TargetData> target_;
    mutable std::optional<std::vector<TargetData>> targets_;
};

}  // namespace Jastrel::Gameplay
