/*
 * Describes a remotely configured event by two lists: chests for a range of ranks and of star
 * percentiles, and prizes for a range of ranks on a leaderboard. The config is valid only with
 * both lists filled, and it takes its segment from the chests. The `Members` functions tie the
 * names used in the data to the fields.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "app/common/model/content/reward.h"

namespace Vantor {

struct GrandPrixEventChest {
    int segmentId = 0;
    int minRank = 0;
    int maxRank = 0;
    float minStarsPercentile = 0;
    float maxStarsPercentile = 0;
    std::vector<RangeReward> rewards;

    static void Members(auto& member) {
        member("segmentId", &GrandPrixEventChest::segmentId);
        member("minRank", &GrandPrixEventChest::minRank);
        member("maxRank", &GrandPrixEventChest::maxRank);
        member("minStarsPercentile", &GrandPrixEventChest::minStarsPercentile);
        member("maxStarsPercentile", &GrandPrixEventChest::maxStarsPercentile);
        member("rewards", &GrandPrixEventChest::rewards);
    }
};

/// The prize for a range of ranks on one kind of leaderboard.
struct GrandPrixEventRewards {
    int segmentId = 0;
    int leaderboardTypeId = 0;
    std::string leaderboardTypeName;
    int minRank = 0;
    int maxRank = 0;
    std::vector<Reward> rewards;

    static void Members(auto& member) {
        member("segmentId", &GrandPrixEventRewards::segmentId);
        member("leaderboardTypeId", &GrandPrixEventRewards::leaderboardTypeId);
        member("leaderboardTypeName", &GrandPrixEventRewards::leaderboardTypeName);
        member("minRank", &GrandPrixEventRewards::minRank);
        member("maxRank", &GrandPrixEventRewards::maxRank);
        member("rewards", &GrandPrixEventRewards::rewards);
    }
};

struct GrandPrixEventConfig : KestrelLiveOpConfig {
    bool enable = false;
    std::string leagueId;
    std::vector<GrandPrixEventChest> chestSettings;
    std::vector<GrandPrixEventRewards> rewardsSettings;

    // `enable` plays no part here: a disabled event with both lists filled is still valid.
    bool IsValid() const override { return !chestSettings.empty() && !rewardsSettings.empty(); }

    int GetSegmentId() const override {
        // The first chest speaks for the whole config; the segments of later chests and of
        // `rewardsSettings` are not looked at. Without chests this throws even when prizes exist,
        // so ask `IsValid` first: a config that passes it has a first chest.
        if (chestSettings.empty()) throw std::runtime_error("Can't get segment ID");
        return chestSettings.front().segmentId;
    }

    static void Members(auto& member) {
        KestrelLiveOpConfig::Members(member);
        member("enable", &GrandPrixEventConfig::enable);
        member("leagueId", &GrandPrixEventConfig::leagueId);
        member("chestSettings", &GrandPrixEventConfig::chestSettings);
        member("rewardsSettings", &GrandPrixEventConfig::rewardsSettings);
    }
};

}  // namespace Vantor
