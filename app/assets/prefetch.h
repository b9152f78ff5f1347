#pragma once

#include "app/assets/contracts/i_addressable_service.h"
#include "app/common/contracts/service_slots.h"

namespace Vantor {

class IGameStateService;
class ILiveOpsService;
class PrefabService;
class IPromoService;
class ISettingsService;
class SpriteService;
class TimeService;

/// What decides which assets are fetched ahead. All of them are made after the downloads.
struct PrefetchPeers {
    explicit PrefetchPeers(const ServiceSlots& slots)
        : settings(slots),
          time(slots),
          state(slots),
          promotions(slots),
          liveOps(slots),
          prefabs(slots),
          sprites(slots) {}

    Late<ISettingsService> settings;
    Late<TimeService> time;
    Late<IGameStateService> state;
    Late<IPromoService> promotions;
    Late<ILiveOpsService> liveOps;
    Late<PrefabService> prefabs;
    Late<SpriteService> sprites;
};

/// The downloadable assets that the content will need soon, without repeats and without those at hand (built in, or
/// downloaded earlier in the run): those of promotions, progress events, reward rushes, communication popups, splash
/// screens and the shop's sale art, in that order.
std::vector<AddressableItem> GetItemsToPrefetch(const PrefetchPeers& peers);

}  // namespace Vantor
