/*
 * Creates the startup popups for callers that know only the contract. Six are made by the popup
 * manager, which receives just the arguments that follow the views in each constructor. The splash
 * is built and shown by hand.
 */
#include "app/startup/views/startup_popups.h"

#include "app/startup/views/game_loader_popup.h"
#include "app/startup/views/loader_popup.h"
#include "app/startup/views/quit_app_popup.h"
#include "app/startup/views/update_popups.h"

namespace Vantor {

std::shared_ptr<ILoaderPopup> StartupPopups::ShowSplash() {
    // This one bypasses the manager, so Show has to be called here. The caller gets it as
    // ILoaderPopup, through which it drives the loading.
    auto splash = std::make_shared<LoaderPopup>(views_);
    splash->Show();
    return splash;
}

PopupPtr StartupPopups::ShowGameLoader(Callback onFinish) {
    return views_.Popups().Manager().Create<GameLoaderPopup>(std::move(onFinish));
}

PopupPtr StartupPopups::ShowForceUpdate(Callback onPopupClose) {
    return views_.Popups().Manager().Create<ForceUpdatePopup>(std::move(onPopupClose));
}

PopupPtr StartupPopups::ShowForceUpdateReward() {
    return views_.Popups().Manager().Create<ForceUpdateRewardPopup>();
}

PopupPtr StartupPopups::ShowNewLevelsPopup() {
    return views_.Popups().Manager().Create<NewLevelsPopup>();
}

PopupPtr StartupPopups::ShowNewUpdate(NewUpdatePopupData data) {
    return views_.Popups().Manager().Create<NewUpdatePopup>(std::move(data));
}

PopupPtr StartupPopups::ShowQuitApp() {
    return views_.Popups().Manager().Create<QuitAppPopup>();
}

}  // namespace Vantor
