/*
 * Decides what the player sees first: the first level, an event's screen or the map. Start tries
 * these in that order and takes the first that applies, so the map is the fallback for every
 * refusal. The checks read the player's level, lives and the link that opened the app.
 */
#include "app/menu/views/view_startup_manager.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/audio_service.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/menu/contracts/menu_view_services.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/flow/first_level_measurement.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/tutorial/contracts/i_tutorial_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_events_screens.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace Vantor {
namespace {

constexpr char kMeasurement[] = "ViewStartupManagerStart";

bool IsEventDeepLink(DeepLink link) {
    return link == DeepLink::event_short || link == DeepLink::event_long || link == DeepLink::event_miniepisode;
}

}  // namespace

void ViewStartupManager::Start() {
    const MenuViewServices services = views_.Services<MenuViewServices>();
    // A named local lives until Start returns, so it spans whichever route is taken.
    const FirstLevelMeasurement measured(Late<IAnalyticsService>(views_.ApplicationServices()), kMeasurement);
    if (ShouldStartFirstLevel()) {
        services.PlayService().StartFirstGame();
    } else if (!TryShowEventScreen(services.EntranceRegisterActionsService().CurrentLink())) {
        EnterMap();
    }
}

bool ViewStartupManager::ShouldStartFirstLevel() const {
    const IApplicationServices& services = views_.ApplicationServices();
    const MenuViewServices menu = views_.Services<MenuViewServices>();
    // All three conditions must hold. A player at level 1 without a life is not sent into the
    // level, and goes on to the link check and then the map.
    return !menu.TutorialService().DisableForceLaunchFirstLevel() && services.GameStateService().Level() == 1 &&
           menu.LifeService().HasLife();
}

bool ViewStartupManager::TryShowEventScreen(DeepLink link) {
    if (!IsEventDeepLink(link)) return false;
    // Done for every event link, before it is known whether the event will open, so the map may
    // also follow with the camera at the origin.
    views_.ApplicationServices().GetScene().GetCamera().GetNode().SetPosition(Vec2(0));

    ILiveOpsViewController& liveOps = views_.LiveOps();
    const auto opens = [link](DeepLink eventLink, ILiveOpViewController& event) {
        // The link is compared first, so ShowMapIfShould is called only on the event that the link
        // names.
        return link == eventLink && event.Introductor().ShowMapIfShould();
    };
    if (opens(DeepLink::event_short, liveOps.RewardRush())) {
        views_.Screens().Events().ShowRewardRush(LiveOpsShowSource::Notification);
    } else if (opens(DeepLink::event_long, liveOps.RewardRushExtended())) {
        views_.Screens().Events().ShowRewardRushExtended(LiveOpsShowSource::Notification, false);
    } else if (opens(DeepLink::event_miniepisode, liveOps.TropicalAdventure())) {
        views_.Screens().Events().ShowTropicalAdventure(false);
    } else {
        // Reached when the named event declines. The other branches do not match its link, so
        // Start falls back to the map.
        return false;
    }
    return true;
}

// Plays the menu music as well, which the event and first level routes here do not start
// themselves.
void ViewStartupManager::EnterMap() {
    views_.Screens().ShowMenu(SubScreenType::Map);
    views_.ApplicationServices().AudioService().MusicPlayer().Play(MusicType::Menu);
}

}  // namespace Vantor
