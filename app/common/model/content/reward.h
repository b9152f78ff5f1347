#pragma once

#include <string>
#include <vector>

#include "app/common/model/content/kestrel_config.h"
#include "app/common/model/reward_type.h"

namespace Vantor {

struct Reward : KestrelStaticData {
    int position = 0;
    std::string type;  ///< a `RewardType` name
    int quantity = 0;

    static Reward Of(RewardType type, int quantity);

    /// NONE for an unknown name.
    RewardType Type() const;
    std::string ToString() const;

    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        member("position", &Reward::position);
        member("type", &Reward::type);
        member("quantity", &Reward::quantity);
    }
};

/// One reward per type, numbered from 1. A missing quantity counts as 1.
std::vector<Reward> MakeRewards(const std::vector<std::string>& types, const std::vector<int>& quantities);

/// A reward whose quantity is drawn when it is granted.
struct RangeReward : Reward {
    struct Range {
        int minimum = 0;
        int maximum = 0;
    };

    std::string range;  ///< two integers with a line feed between them

    /// Both 0 for a text of any other form.
    Range RewardRange() const;

    static void Members(auto& member) {
        Reward::Members(member);
        member("range", &RangeReward::range);
    }
};

CARPOOL_ENUM(DailySpinWheelType, FREE, RV);

/// A slot of the daily spin.
struct SpinReward : Reward {
    int weight = 0;
    std::string infoText;
    int importance = 0;
    int rewardId = 0;
    DailySpinWheelType wheelType = DailySpinWheelType::FREE;

    static void Members(auto& member) {
        Reward::Members(member);
        member("weight", &SpinReward::weight);
        member("infoText", &SpinReward::infoText);
        member("importance", &SpinReward::importance);
        member("rewardId", &SpinReward::rewardId);
        member("wheelType", &SpinReward::wheelType);
    }
};

/// The part of a content row that lists rewards, in one stage or more.
struct RewardPack {
    std::vector<std::string> rewardTypes;
    std::vector<int> rewardQuantities;

    virtual ~RewardPack() = default;

    /// Empty for a stage that the pack does not have. Stages count from 0.
    virtual std::vector<Reward> StageRewards(int stage) const;
    std::vector<Reward> PackRewards() const { return StageRewards(0); }

    static void Members(auto& member) {
        member("rewardTypes", &RewardPack::rewardTypes);
        member("rewardQuantities", &RewardPack::rewardQuantities);
    }
};

}  // namespace Vantor
