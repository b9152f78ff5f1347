/*
 * Opens the screens of the live op events. Each event screen is made first and then goes through
 * `Open`, which shows it and tells the listeners; `ShowMap` goes to the menu instead and tells
 * none.
 */
#include "app/liveops/views/events_screens.h"

#include <fmt/format.h>

#include "app/framework/z_crashreport_firebase.h"
#include "app/framework/z_framework.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/extended/extended_views.h"
#include "app/liveops/views/rush/reward_rush_screen.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "shared/log.h"

namespace Vantor {

// Tries the running occurrence's own background first. If that screen cannot be made, the error is
// reported and a second one is made without the background, so the player still gets a screen.
ScreenPtr EventsScreens::ShowRewardRush(LiveOpsShowSource source) {
    const LiveOpEntity<RewardRushModel> entity = views_.Services<LiveOpsViewServices>().LiveOps().RewardRush().Entity();
    const std::string background = entity.IsEmpty() ? std::string() : entity.Model().Background();
    std::shared_ptr<RewardRushScreen> screen;
    try {
        screen = std::make_shared<RewardRushScreen>(views_, source, background);
    } catch (const std::exception& error) {
        // With no background there is nothing to leave out of a second attempt, so the error goes
        // to the caller.
        if (background.empty()) throw;
        views_.ApplicationServices().Framework().Crashreport().LogException(
            std::runtime_error(fmt::format("Failed to get Reward Rush dynamic screen: {}", error.what())));
        screen = std::make_shared<RewardRushScreen>(views_, source);
    }
    return Open(screen);
}

ScreenPtr EventsScreens::ShowRewardRushExtended(LiveOpsShowSource source, bool showcase) {
    return Open(MakeRewardRushExtendedScreen(views_, source, showcase));
}

ScreenPtr EventsScreens::ShowTropicalAdventure(bool next) {
    return Open(MakeTropicalAdventureScreen(views_, next));
}

// The screen must not be null, as listeners receive it by reference, after it has been shown.
ScreenPtr EventsScreens::Open(ScreenPtr screen) {
    views_.Screens().Manager().Show(screen);
    onEventScreenChanged_.Invoke(*screen);
    return screen;
}

void EventsScreens::ShowMap(const char* event) {
    Jastrel::Shared::Log::Warning(fmt::format("The {} has no screen yet: the map stands in.", event));
    views_.Screens().ShowMenu(SubScreenType::Map);
}

}  // namespace Vantor
