/*
 * Puts the chest's icon into the left column of the main view, where a tap opens the chest's
 * popup.
 */
#include "app/views/map/episodes/key_icon.h"

#include "app/contracts/analytics/i_analytics_helper.h"
#include "app/contracts/analytics/i_analytics_service.h"
#include "app/contracts/state/i_episode_service.h"
#include "app/contracts/ui/i_car_view.h"
#include "app/views/map/episodes/map_popups.h"

namespace Vantor {

Vec2 KeyIcon::Position() const {
    return RequireGo().WorldRect().Center();
}

void KeyIcon::ForceShow() {
    Show();
    // Comes after Show, because OnShow sets the icon by whether a next episode is available, and
    // this has to overrule it.
    icon_.SetActive(true);
}

void KeyIcon::OnShow() {
    Go().SetParent(Views().CarView().LeftIconContainer());
    AddOnClickEvent(Go().GetInChildren<Button>(), [this] {
        PeekIntoChest(Views());
        Services().AnalyticsService().Helper().MapChestClicked();
    });
    icon_.SetActive(Services().EpisodeService().NextEpisodeAvailable());
    icon_.Shown();
}

}  // namespace Vantor
