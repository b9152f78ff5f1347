/*
 * Asks before quitting: close and yesButton keep the app running, while noButton quits. The choice
 * waits in quit_ until the popup is hidden, so ForceQuit runs after the closing and not inside the
 * click.
 */
#include "app/startup/views/quit_app_popup.h"

#include "app/common/contracts/i_application_services.h"
#include "app/foundation/app_state_service.h"

namespace Vantor {

QuitAppPopup::QuitAppPopup(ICarViews& views) : Popup(views, kPrefab, PopupType::QUIT_APP) {}

void QuitAppPopup::OnPopupShown() {
    CloseOnClick(Component().close);
    CloseOnClick(Component().yesButton);
    AddOnClickEvent(Component().noButton, [this] {
        quit_ = true;
        Close();
    });
}

void QuitAppPopup::OnPopupHidden() {
    if (quit_) ApplicationServices().AppStateService().ForceQuit();
}

}  // namespace Vantor
