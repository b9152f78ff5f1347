/*
 * Describes boosters as content rows: one type says where and when a booster unlocks, the other
 * what a pack of them costs. Both extend the shared content row, so each can carry the remote
 * feature it came from.
 */
#pragma once

#include <string>

#include "app/common/model/content/kestrel_config.h"
#include "app/common/model/enum_caster.h"

namespace Vantor {

/// When and how a booster unlocks.
struct Boost : KestrelStaticData {
    std::string name;
    // Stays as text, so an unknown name is still readable here after Type() has turned it into
    // NONE.
    std::string type;
    int position = 0;
    int unlockLevel = 0;
    bool newUnlockFlow = false;

    /// NONE for an unknown name.
    BoostType Type() const { return EnumCaster::ToEnum(type, BoostType::NONE); }

    static void Members(auto& member) {
        // This Members hides the inherited one, so the base fields are visited only through this
        // explicit call.
        KestrelStaticData::Members(member);
        member("name", &Boost::name);
        member("type", &Boost::type);
        member("position", &Boost::position);
        member("unlockLevel", &Boost::unlockLevel);
        member("newUnlockFlow", &Boost::newUnlockFlow);
    }
};

/// Boosters sold for coins.
struct BoostPack : KestrelStaticData {
    // Already an enum, unlike the text in Boost, so no conversion is needed on use.
    BoostType type = BoostType::NONE;
    std::string name;
    int cost = 0;
    int quantity = 0;
    std::string description;
    std::string title;

    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        member("type", &BoostPack::type);
        member("name", &BoostPack::name);
        member("cost", &BoostPack::cost);
        member("quantity", &BoostPack::quantity);
        member("description", &BoostPack::description);
        member("title", &BoostPack::title);
    }
};

}  // namespace Vantor
