/*
 * Hangs the key icon among the car view's left icons and opens a look into the chest on a click.
 * Position reads the object itself, so the icon has to be shown first.
 */
#include "app/map/views/episodes/key_icon.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/episodes/map_popups.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/ui/contracts/i_car_view.h"

namespace Vantor {

Vec2 KeyIcon::Position() const {
    return RequireGo().WorldRect().Center();
}

// OnShow switches the icon off when there is no next episode, so it is switched on only after
// Show.
void KeyIcon::ForceShow() {
    Show();
    icon_.SetActive(true);
}

void KeyIcon::OnShow() {
    Go().SetParent(Views().CarView().LeftIconContainer());
    AddOnClickEvent(Go().GetInChildren<Button>(), [this] {
        PeekIntoChest(Views());
        ApplicationServices().AnalyticsService().Helper().MapChestClicked();
    });
    icon_.SetActive(Services<MapViewServices>().EpisodeService().NextEpisodeAvailable());
    icon_.Shown();
}

}  // namespace Vantor
