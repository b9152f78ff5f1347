/*
 * Links the `LiveOpsPopups` methods and the two module-wide lists to the code that does the work.
 * The methods pass on the held `views_` with the caller's arguments, moving the callbacks.
 * `PresentProgressViews` and `ProgressTemplates` each gather what the widget, popup and map code
 * supplies.
 */
#include "app/liveops/views/live_ops_popups.h"
#include "app/liveops/views/progress/progress_templates.h"
#include "app/liveops/views/progress/win_streak_popups.h"

namespace Vantor {

// The name and the empty parameter list must match the definition, or the program doesn't link.
TemplateBindings ProgressEventPopupTemplates();

PopupPtr LiveOpsPopups::ShowProgressEvent() {
    return ShowProgressEventPopup(views_);
}

PopupPtr LiveOpsPopups::ShowWinStreakEventPopup(Callback onHidden, WinStreakPopupClickAction clickAction) {
    // `Vantor::` selects the free function; without it the name would find this member first,
    // whose parameters don't fit.
    return Vantor::ShowWinStreakEventPopup(views_, std::move(onHidden), clickAction);
}

PopupPtr LiveOpsPopups::ShowWinStreakEventHowToPlayPopup(Callback onHidden) {
    return Vantor::ShowWinStreakEventHowToPlayPopup(views_, std::move(onHidden));
}

PopupPtr LiveOpsPopups::ShowWinStreakRewardsPopup(Callback onHidden, IGameHud& gameHud, IGame& game) {
    return Vantor::ShowWinStreakRewardsPopup(views_, std::move(onHidden), gameHud, game);
}

PopupPtr LiveOpsPopups::ShowWinStreakPause(Callback onHidden, bool isTutor) {
    return Vantor::ShowWinStreakPause(views_, std::move(onHidden), isTutor);
}

void PresentProgressViews(ICarViews& views) {
    PresentLiveOpsWidgets(views);
    PresentProgressOnMap(views);
    IntroduceWinStreak(views);
}

TemplateBindings ProgressTemplates() {
    return Joined(
        {ProgressWidgetTemplates(), ProgressPopupTemplates(), ProgressEventPopupTemplates(), ProgressMapTemplates()});
}

}  // namespace Vantor
