#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/model/primitives.h"
#include "shared/ordered_map.h"

namespace Vantor {

// Small records that each have a data file of their own. `kTypeName` begins the file's name.

/// The seeds of one board that the player has had.
struct PlayedSeeds {
    static constexpr std::string_view kTypeName = "PlayedSeeds";

    std::vector<std::string> easySeeds;
    std::vector<std::string> regularSeeds;
    int gamesPlayed = 0;

    static void Members(auto& member) {
        member("EasySeeds", &PlayedSeeds::easySeeds);
        member("RegularSeeds", &PlayedSeeds::regularSeeds);
        member("GamesPlayed", &PlayedSeeds::gamesPlayed);
    }
};

struct SentRequestsModel {
    static constexpr std::string_view kTypeName = "SentRequestsModel";

    OrderedMap<std::string, std::int64_t> idToExpireTime;

    static void Members(auto& member) { member("IdToExpireTime", &SentRequestsModel::idToExpireTime); }
};

struct LevelFunnelModel {
    static constexpr std::string_view kTypeName = "LevelFunnelModel";

    int boardFailCount = 0;
    int boardPosition = 0;

    static void Members(auto& member) {
        member("boardFailCount", &LevelFunnelModel::boardFailCount);
        member("boardPosition", &LevelFunnelModel::boardPosition);
    }
};

struct FakeFriendsSeed {
    static constexpr std::string_view kTypeName = "FakeFriendsSeed";

    int seed = 0;

    static void Members(auto& member) { member("Seed", &FakeFriendsSeed::seed); }
};

}  // namespace Vantor
