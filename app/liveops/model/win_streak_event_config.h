/*
 * Carries the reward tiers of a win streak event and tells by their count whether the
 * configuration can be used.
 */
#pragma once

#include <vector>

#include "app/common/model/content/reward.h"

namespace Vantor {

struct WinStreakTier {
    std::vector<Reward> rewards;
    int tierNumber = 0;

    static void Members(auto& member) {
        member("rewards", &WinStreakTier::rewards);
        member("tierNumber", &WinStreakTier::tierNumber);
    }
};

struct WinStreakEventConfig : KestrelLiveOpConfig {
    std::vector<WinStreakTier> tiers;
    int segmentId = 0;

    // Three or five tiers pass; an empty list or four tiers fail. The tier numbers are not looked
    // at.
    bool IsValid() const override { return tiers.size() == 3 || tiers.size() == 5; }
    int GetSegmentId() const override { return segmentId; }

    static void Members(auto& member) {
        KestrelLiveOpConfig::Members(member);
        member("tiers", &WinStreakEventConfig::tiers);
        member("segmentId", &WinStreakEventConfig::segmentId);
    }
};

}  // namespace Vantor
