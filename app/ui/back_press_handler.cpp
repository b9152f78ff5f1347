/*
 * Sends a back press to the active popup, or to the screens if there is none, unless presses are
 * blocked.
 */
#include "app/ui/back_press_handler.h"

#include "app/common/contracts/i_application_services.h"
#include "app/foundation/app_state_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "app/ui/view_elements.h"

namespace Vantor {

BackPressHandler::BackPressHandler(ICarViews& views) : views_(views) {
    // Bound to the life of the views, so the handler must last as long as they do.
    views.ApplicationServices().AppStateService().OnBackPressed().Subscribe(views.Life(), [this] { Back(); });
}

void BackPressHandler::Back() {
    if (IsBlocked()) return;
    if (const PopupPtr popup = views_.Popups().Manager().Active()) {
        // A popup whose `Back` is empty still uses up the press.
        popup->Back();
    } else {
        views_.Screens().Back();
    }
}

bool BackPressHandler::IsBlocked() const {
    return views_.Elements().Throbber().IsActive() || views_.CarView().Mode() == SettingsMode::TUTORIAL || !isEnabled_;
}

}  // namespace Vantor
