#pragma once

#include "app/assets/contracts/i_animation_builder.h"
#include "app/map/contracts/i_map_entrance.h"
#include "app/map/contracts/map_view_services.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

class MapScreen;

/// What the steps remember from one visit to the next.
struct EntranceMemory {
    Subscription adWatch;
    bool shouldShowPromo = false;
    bool hadFirstVisit = false;
    bool hasOfferedUpdate = false;
};

/// One run of the entrance chain. A step is a coroutine that takes it first, and so dies when the map is left.
struct Visit {
    MapScreen& map;
    ICarViews& views;
    IApplicationServices& shared;
    MapViewServices services;
    EntranceMemory& memory;
    LifetimeRef lifetime;
    MapEntranceState state;
    /// Stands frozen over the gate until the chest has been opened; null when no episode has been finished.
    AnimationBuilderPtr episodeFinishAnimation{};

    LifetimeRef Life() const { return lifetime; }
    bool Has(MapEntranceState flags) const { return Contains(state, flags); }
    void Add(MapEntranceState flags) { state = state | flags; }
};

}  // namespace Vantor
