/*
 * Defines the fallback art and texts of live ops, as content rows told apart by an enum of the
 * places that need them.
 */
#pragma once

#include <string>

#include "app/common/model/content/kestrel_config.h"
#include "shared/enum_names.h"

namespace Vantor {

CARPOOL_ENUM(DefaultGraphicType, Promo, RewardRush, RewardRushExtended, MiniEpisode, ProgressEvent,
             RewardRushExtendedScreen1, RewardRushExtendedScreen2, RewardRushExtendedScreen3, RewardRushScreen,
             HatPrefab);

/// What a live op shows when its own art is not at hand.
struct DefaultGraphic : KestrelStaticData {
    // A new row starts as Promo, so a type that was never set looks the same as one set to Promo.
    DefaultGraphicType type = DefaultGraphicType::Promo;
    std::string prefab;
    std::string icon;
    std::string title;
    std::string description;

    static void Members(auto& member) {
        // Brings in the fields of the base row, which this Members would otherwise hide.
        KestrelStaticData::Members(member);
        member("type", &DefaultGraphic::type);
        member("prefab", &DefaultGraphic::prefab);
        member("icon", &DefaultGraphic::icon);
        member("title", &DefaultGraphic::title);
        member("description", &DefaultGraphic::description);
    }
};

}  // namespace Vantor
