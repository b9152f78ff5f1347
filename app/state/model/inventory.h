#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/common/model/primitives.h"
#include "gameplay/level/enums.h"
#include "shared/storage/record.h"

namespace Vantor {

struct Unlocks {
    /// `UnlockType` names, and "Reward_" with a `BoostType` name for each booster granted at a level's start.
    std::vector<std::string> unlockedItems;
    bool threeDaysInRow = false;

    static void Members(auto& member) {
        member("unlockedItems", &Unlocks::unlockedItems);
        member("threeDaysInRow", &Unlocks::threeDaysInRow);
    }
};

struct PlayerBoost {
    int quantity = 0;

    static void Members(auto& member) { member("Quantity", &PlayerBoost::quantity); }
};

/// A booster has an entry, even an empty one, once it is unlocked.
struct Boosts {
    OrderedMap<BoostType, PlayerBoost> boosts;

    int GetBoostCount(BoostType type) const { return boosts.ValueOr(type, {}).quantity; }
    void SetBoostCount(BoostType type, int count) { boosts[type].quantity = count; }
    bool Exists(BoostType type) const { return boosts.Contains(type); }

    static void Members(auto& member) { member("boosts", &Boosts::boosts); }
};

struct InventoryItem {
    int count = 0;
    std::int64_t time = 0;  ///< when a timed item ends; 0 for none

    static void Members(auto& member) {
        member("Count", &InventoryItem::count);
        member("Time", &InventoryItem::time);
    }
};

}  // namespace Vantor
