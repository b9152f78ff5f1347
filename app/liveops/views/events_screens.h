#pragma once

#include "app/common/contracts/primitives.h"
#include "app/ui/contracts/i_events_screens.h"

namespace Vantor {

class ICarViews;

/// Opens the events' screens through the screen manager and announces each one.
class EventsScreens final : public IEventsScreens {
public:
    explicit EventsScreens(ICarViews& views) : views_(views) {}

    ScreenPtr ShowRewardRush(LiveOpsShowSource source) override;
    ScreenPtr ShowRewardRushExtended(LiveOpsShowSource source, bool showcase) override;
    ScreenPtr ShowTropicalAdventure(bool next) override;

    Event<IScreen&>& OnEventScreenChanged() override { return onEventScreenChanged_; }

private:
    ScreenPtr Open(ScreenPtr screen);
    /// Where an event whose screen is not built yet leads.
    void ShowMap(const char* event);

    ICarViews& views_;
    Event<IScreen&> onEventScreenChanged_;
};

}  // namespace Vantor
