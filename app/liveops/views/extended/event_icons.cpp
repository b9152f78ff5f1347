/*
 * Ties the island's map icon to the tropical adventure: the base gets the event's manager and view
 * controller, and a tap asks for the event's screen first and then reports the opening to
 * analytics.
 */
#include "app/liveops/views/extended/event_icons.h"

#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/extended/extended_views.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_events_screens.h"

namespace Vantor {

TropicalAdventureIcon::TropicalAdventureIcon(ICarViews& views)
    : LiveOpIcon(views, kPrefab, views.Services<LiveOpsViewServices>().LiveOps().TropicalAdventure().Manager(),
                 views.LiveOps().TropicalAdventure()) {}

void TropicalAdventureIcon::OnClicked() {
    Views().Screens().Events().ShowTropicalAdventure(false);
    ReportLiveOpEvent(ApplicationServices(), LiveOpsEvent::open, LiveOpsName::tropical_adventure);
}

}  // namespace Vantor
