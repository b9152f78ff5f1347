#include "app/views/startup/quit_app_popup.h"

#include "app/contracts/foundation/i_app_state_service.h"
#include "app/contracts/play/i_play_service.h"
#include "app/contracts/ui/i_popups_manager.h"

namespace Vantor {

// A popup that comes over the question (a new booster's announcement) may lead into a level. The question has no
// sense there, and a lesson's blend would cover it where no tap could answer it.
QuitAppPopup::QuitAppPopup(ICarViews& views) : Popup(views, kPrefab, PopupType::QUIT_APP) {
    Services().PlayService().OnStart().Subscribe(Life(), [this](IGame&) { Views().Popups().Manager().Hide(this); });
}

void QuitAppPopup::OnPopupShown() {
    CloseOnClick(Component().close);
    CloseOnClick(Component().yesButton);
    AddOnClickEvent(Component().noButton, [this] {
        quit_ = true;
        Close();
    });
}

void QuitAppPopup::OnPopupHidden() {
    if (quit_) Services().AppStateService().ForceQuit();
}

}  // namespace Vantor
