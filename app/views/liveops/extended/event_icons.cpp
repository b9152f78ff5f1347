/*
 * Ties the tropical adventure's map icon to its event: a tap asks the events screens to show it
 * and then reports an open event for it.
 */
#include "app/views/liveops/extended/event_icons.h"

#include "app/contracts/liveops/i_live_ops_service.h"
#include "app/contracts/ui/i_car_screens.h"
#include "app/contracts/ui/i_events_screens.h"
#include "app/views/liveops/extended/extended_views.h"

namespace Vantor {

TropicalAdventureIcon::TropicalAdventureIcon(ICarViews& views)
    : LiveOpIcon(views, kPrefab, views.Services().LiveOps().TropicalAdventure().Manager(),
                 views.LiveOps().TropicalAdventure()) {}

void TropicalAdventureIcon::OnClicked() {
    Views().Screens().Events().ShowTropicalAdventure(false);
    // The returned screen is not looked at, so the tap is reported even when that is null.
    ReportLiveOpEvent(Services(), LiveOpsEvent::open, LiveOpsName::tropical_adventure);
}

}  // namespace Vantor
