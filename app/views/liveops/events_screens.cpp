#include "app/views/liveops/events_screens.h"

#include <fmt/format.h>

#include "app/contracts/liveops/i_live_ops_view_controller.h"
#include "app/contracts/ui/i_car_screens.h"
#include "app/contracts/ui/i_car_views.h"
#include "shared/log.h"

namespace Vantor {

ScreenPtr EventsScreens::ShowRewardRush(LiveOpsShowSource /*source*/) {
    ShowMap("reward rush");
    return nullptr;
}

ScreenPtr EventsScreens::ShowRewardRushExtended(LiveOpsShowSource /*source*/, bool /*showcase*/) {
    ShowMap("extended reward rush");
    return nullptr;
}

ScreenPtr EventsScreens::ShowTropicalAdventure(bool /*next*/) {
    ShowMap("tropical adventure");
    return nullptr;
}

ScreenPtr EventsScreens::Open(ScreenPtr screen) {
    // Listeners are told only after the manager has been given the screen. `screen` is
    // dereferenced and must not be null.
    views_.Screens().Manager().Show(screen);
    onEventScreenChanged_.Invoke(*screen);
    return screen;
}

void EventsScreens::ShowMap(const char* event) {
    Jastrel::Shared::Log::Warning(fmt::format("The {} has no screen yet: the map stands in.", event));
    views_.Screens().ShowMenu(SubScreenType::Map);
}

}  // namespace Vantor
