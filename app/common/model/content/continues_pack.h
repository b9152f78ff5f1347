#pragma once

#include <string>

#include "app/common/model/content/reward.h"

namespace Vantor {

/// An offer to play on when the moves are spent. `position` counts the continues already bought in this game.
struct ContinuesPack : KestrelStaticData, RewardPack {
    std::string name;
    int cost = 0;
    int position = 0;
    int oldCost = 0;
    int extendedCost = 0;

    virtual int Cost() const { return cost; }

    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        RewardPack::Members(member);
        member("name", &ContinuesPack::name);
        member("cost", &ContinuesPack::cost);
        member("position", &ContinuesPack::position);
        member("oldCost", &ContinuesPack::oldCost);
        member("extendedCost", &ContinuesPack::extendedCost);
    }
};

/// The same offer with its rewards, at a higher price.
struct ExtendedContinuesPack : ContinuesPack {
    explicit ExtendedContinuesPack(const ContinuesPack& pack) : ContinuesPack(pack) {
        id = 0;
        kestrelBaseConfig = nullptr;
    }

    int Cost() const override { return extendedCost; }
};

}  // namespace Vantor
