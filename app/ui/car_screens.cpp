/*
 * Swaps the one current screen and turns its answer to the back key into a popup or the menu.
 * `ShowMenu` passes the menu through `ScreenManager::Show` and then picks the page, and `Back` may
 * end in `ShowMenu`. Screens and popups are looked up through the views at each call.
 */
#include "app/ui/car_screens.h"

#include <typeinfo>

#include "app/game/contracts/game_view_services.h"
#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_game_screens.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/play/contracts/i_play_manager.h"
#include "app/play/contracts/i_play_service.h"
#include "app/startup/contracts/i_startup_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "engine/runtime/runtime.h"

namespace Vantor {

namespace {

bool OfOneClass(const IScreen& a, const IScreen& b) {
    // Through references `typeid` gives the runtime class, so a derived screen differs from its
    // base.
    return typeid(a) == typeid(b);
}

}  // namespace

void ScreenManager::Show(ScreenPtr view) {
    if (const ScreenPtr leaving = current_) {
        // A second instance of the current class is dropped here, and the old one stays without
        // being hidden or shown again.
        if (OfOneClass(*leaving, *view)) return;
        replaced_.Keep(leaving, views_.ApplicationServices().Rx());
        leaving->Hide();
        leaving->Destroy();
    }
    // Set before `Show`, so that whoever asks for `Current` meanwhile gets the new screen.
    current_ = view;
    view->Go().SetParent(views_.Layers().GetCanvas());
    view->Go().SetAsFirstSibling();
    view->Show();
    // Nothing of the map is drawn in a level, and nothing of a level on the map.
    views_.ApplicationServices().GetRuntime().ReleaseUnseenPages();
}

ICarView& CarScreens::CarView() const {
    return views_.CarView();
}

IGameScreens& CarScreens::Game() const {
    return views_.Get<IGameScreens>();
}

IEventsScreens& CarScreens::Events() const {
    return views_.Get<IEventsScreens>();
}

IMenuScreen& CarScreens::MenuScreen() const {
    return views_.Get<IMenuScreen>();
}

void CarScreens::ShowMenu(SubScreenType subScreen) {
    IMenuScreen& menu = MenuScreen();
    // The empty owner makes a pointer that is not null yet never deletes the menu, nor keeps it
    // alive.
    manager_.Show(ScreenPtr(ScreenPtr(), &menu));  // the views own it
    // Runs even when the menu was current already, which is how a call only changes the page.
    menu.ShowSubScreen(subScreen);
}

void CarScreens::Back() {
    const ScreenPtr screen = manager_.Current();
    if (!screen) return;
    switch (screen->Back()) {
        case CarViewType::None: break;
        case CarViewType::QuitGamePopup: views_.Popups().Losing().ShowQuitLevel(); break;
        case CarViewType::QuitAppPopup: views_.Popups().Startup().ShowQuitApp(); break;
        case CarViewType::RedirectToLandingPage: ShowMenu(SubScreenType::Map); break;
        case CarViewType::QuitEventGamePopup: ConfirmQuitEventGame(screen); break;
    }
}

void CarScreens::ConfirmQuitEventGame(const ScreenPtr& screen) {
    const auto gameScreen = std::dynamic_pointer_cast<IGameScreen>(screen);
    if (!gameScreen) return;
    IGame& game = *views_.Services<GameViewServices>().PlayService().Manager()->Game();
    // The captured pointer shares ownership of the screen, so it still exists if the popup
    // confirms later.
    views_.Popups().LiveOps().ShowLoseConfirmationPopupEvents(game, [] {}, [gameScreen] { gameScreen->Quit(); });
}

}  // namespace Vantor
