#include "app/map/views/map_entrance.h"

#include "app/foundation/app_state_service.h"
#include "app/foundation/event_service.h"
#include "app/foundation/input_service.h"
#include "app/foundation/rx_service.h"
#include "app/liveops/contracts/i_mass_compensation_service.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/map_screen.h"
#include "app/map/views/map_taps.h"
#include "app/map/views/steps.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/tutorial/contracts/i_tutorial_popups.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/contracts/i_view_controller.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "app/ui/view_elements.h"
#include "shared/core/callbacks.h"

namespace Vantor {
namespace {

using namespace Entrance;

// clang-format off
constexpr Task<> (*kSteps[])(Visit&) = {
    ShowSplashAdAction,
    UnlockFbPopupAction,
    ShowRemoveAdsPromoAction,
    InitConquerAction,
    SyncStarRaceScoreAction,
    UnlockSpinAction,
    UnlockRewardRushAction,
    UnlockGarageAction,
    UnlockBoostAction,
    UnlockEpisodeAction,
    ShowReviewAction,
    DefaultScrollAction,
    ShowStarRaceProgressAction,
    FirstTimeOnLandingPageAction,
    ShowUpdateAction,
    ShowNewBoostSystemInfoAction,
    UnlockWinStreakEventAction,
    OpenPersonalizedAdsAction,
    CallRegisteredAction,
    OpenNextAction,
};
// clang-format on

// An open popup or the throbber takes over the blend and the input, and gives both back when it goes.
void HandBack(const Visit& visit) {
    if (visit.episodeFinishAnimation) visit.episodeFinishAnimation->Dispose();
    visit.views.BackPressHandler().SetEnabled(true);
    if (const PopupPtr popup = visit.views.Popups().Manager().Active()) {
        visit.services.InputService().Deactivate();
        if (popup->ShowBlend()) visit.views.CarView().ShowBlend(popup->BlendColor());
    } else if (!visit.views.Elements().Throbber().IsActive()) {
        visit.map.UnlockInput();
    }
}

/// The player is on the map and nothing stands over it.
bool IsMapFree(const Visit& visit) {
    return visit.shared.AppStateService().OnMap() && IsMapTheCurrentPage(visit.views) &&
           !visit.views.Popups().Manager().Active();
}

Task<> RunChain(Visit visit) {
    const Finally handBack(visit.views.Life(), [&visit] { HandBack(visit); });
    visit.map.LockInput();
    visit.views.BackPressHandler().SetEnabled(false);
    PrepareRemoveAdsPromo(visit);
    PrepareEpisode(visit);
    for (const auto step : kSteps) {
        co_await step(visit);
        if (visit.Has(MapEntranceState::Abort)) break;
    }
    // A step that took the visit over leaves the registered popups untried (a synchronisation's visit tries none).
    // Once it has handed the map back, the first of them, an operator's compensation, still has its turn rather than
    // waiting for the next visit. A frame later: a popup that leads on opens what it leads to as it goes, such as the
    // start popup of a level.
    if (!visit.Has(MapEntranceState::Abort) || visit.Has(MapEntranceState::Synchro)) co_return;
    co_await visit.shared.Rx().WaitForFramesAsync(visit.Life(), 1);
    if (IsMapFree(visit)) visit.services.MassCompensation().TryShowPopup();
}

}  // namespace

MapEntrance::MapEntrance(MapScreen& screen) : screen_(screen), run_(screen.Life()) {
    const auto resetCameraScroll = [this](auto&&...) { lastCameraY_.reset(); };
    screen.Views().Screens().MenuScreen().OnClosed().Subscribe(screen.Life(), resetCameraScroll);
    screen.ApplicationServices().EventService().AddListener<SocialConnectionChangeEvent>(screen.Life(),
                                                                                         resetCameraScroll);
    screen.Services<MapViewServices>().LevelService().OnLevelChanged().Subscribe(
        screen.Life(), [this](int level) { OnLevelChanged(level); });
}

void MapEntrance::Enter() {
    screen_.SetCameraY(lastCameraY_.value_or(screen_.MinMaxPosition(screen_.StartPosition())));
    if (Contains(state_, MapEntranceState::Synchro) || Contains(state_, MapEntranceState::SubscreenTransition)) return;
    if (screen_.ApplicationServices().PlayerPrefs().GetBool("skip_map_entrance_flow")) {
        if (!screen_.Views().Popups().Manager().Active()) screen_.UnlockInput();
        return;
    }
    ++counter_;
    CallActions();
}

void MapEntrance::Exit() {
    run_.Renew();
    lastCameraY_ = screen_.CameraY();
    screen_.SetCameraY(0);
    state_ = MapEntranceState::None;
}

void MapEntrance::CallActions() {
    run_.Renew();
    RunChain({screen_, screen_.Views(), screen_.ApplicationServices(), screen_.Services<MapViewServices>(), memory_,
              run_, state_});
}

// A synchronisation may bring the player to a feature's level without a win.
void MapEntrance::OnLevelChanged(int level) {
    IApplicationServices& shared = screen_.ApplicationServices();
    if (!shared.AppStateService().OnMap()) return;
    IUnlockService& unlocks = shared.UnlockService();
    const ICarPopups& popups = screen_.Views().Popups();
    if (unlocks.Garage().State() != UnlockState::Full && !popups.Manager().Active() &&
        level == shared.SettingsService().GetGatekeeper().garageUnlockLevel) {
        popups.Tutorial().ShowGarageTutorialPopup();
    }
    // The unlockers may hear of the level after this does.
    shared.Rx().NextFrame(run_, [this] {
        if (!IsSpinTutorialDue(screen_) && !IsRewardRushTutorialDue(screen_)) return;
        state_ = MapEntranceState::Synchro;
        CallActions();
    });
}

}  // namespace Vantor
