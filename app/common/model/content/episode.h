#pragma once

#include <string>

#include "app/common/model/content/reward.h"

namespace Vantor {

/// Fifteen levels of the map, and the chest at their end.
struct Episode : KestrelStaticData, RewardPack {
    std::string name;
    int episode = 0;
    std::string background;

    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        RewardPack::Members(member);
        member("name", &Episode::name);
        member("episode", &Episode::episode);
        member("background", &Episode::background);
    }
};

}  // namespace Vantor
