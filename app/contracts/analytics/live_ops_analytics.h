/*
 * Declares the interfaces through which limited-time events and win streaks report what the player
 * does. The temporary events share one entry point, which also hands out the Tropical Adventure
 * reports and adds parameters to an event builder. The win streak's interface stands apart and is
 * not reached from there.
 */
#pragma once

#include <string_view>

#include "app/contracts/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

class IAgregateEventBuilder;

CARPOOL_ENUM(LiveOpsEvent, open, play_event, close, close_intro, auto_open);
CARPOOL_ENUM(LiveOpsName, tropical_adventure, reward_rush, extended_reward_rush);

class ITropicalAdventureAnalytics {
public:
    virtual ~ITropicalAdventureAnalytics() = default;

    virtual void FuelBought(int cost, int refilled) = 0;
};

class ITempEventsAnalytics {
public:
    virtual ~ITempEventsAnalytics() = default;

    virtual ITropicalAdventureAnalytics& TropicalAdventure() = 0;
    virtual void Event(LiveOpsEvent name, LiveOpsName liveOpName) = 0;
    /// The running events' share of the default parameters.
    virtual void AddTempEventsParams(IAgregateEventBuilder& builder) = 0;
};

class IWinStreakAnalytics {
public:
    virtual ~IWinStreakAnalytics() = default;

    // Names are free text here, unlike the enums above, so the compiler catches no misspelling.
    virtual void BoosterUsed(std::string_view boosterName) = 0;
    virtual void PopupOpened(std::string_view popupName) = 0;
    virtual void PopupClicks(std::string_view popupName, std::string_view button) = 0;
    virtual void PopupClosed(std::string_view popupName) = 0;
    virtual void StreakStarted() = 0;
    virtual void StreakEnded() = 0;
};

}  // namespace Vantor
