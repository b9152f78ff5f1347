/*
 * Gives the rest of the game its way to the extended events without exposing their classes: it
 * makes their screens as plain `ScreenPtr`, lists the templates to bind and passes their reports
 * to analytics.
 */
#include "app/liveops/views/extended/extended_views.h"

#include "app/common/contracts/i_application_services.h"
#include "app/liveops/views/extended/event_icons.h"
#include "app/liveops/views/extended/intro_popups.h"
#include "app/liveops/views/extended/reward_rush_extended_screens.h"
#include "app/liveops/views/extended/tropical_adventure_screen.h"

namespace Vantor {

ScreenPtr MakeRewardRushExtendedScreen(ICarViews& views, LiveOpsShowSource source, bool showcase) {
    return std::make_shared<RewardRushExtendedStagesView>(views, source, showcase);
}

ScreenPtr MakeTropicalAdventureScreen(ICarViews& views, bool next) {
    return std::make_shared<TropicalAdventureView>(views, next);
}

TemplateBindings ExtendedEventTemplates() {
    TemplateBindings bindings = {
        BindingOf<RewardRushExtendedStagesView>(), BindingOf<RewardRushExtendedIntroPopup>(),
        BindingOf<TropicalAdventureIntroPopup>(),  BindingOf<TropicalAdventureView>(),
        BindingOf<TropicalAdventureTopBar>(),      BindingOf<TropicalAdventureIcon>(),
    };
    // The stage templates share one set of references and are numbered from 1, as in
    // `StagePrefab`: stage index 0 uses "RewardRushExtendedStage1", index 2 uses
    // "RewardRushExtendedStage3".
    for (int stage = 1; stage <= 3; ++stage) {
        bindings.push_back(
            BindingOf<RewardRushExtendedViewReferences>("RewardRushExtendedStage" + std::to_string(stage)));
    }
    return bindings;
}

void ReportLiveOpEvent(IApplicationServices& services, LiveOpsEvent event, LiveOpsName name) {
    // Analytics is optional here: when the service is not registered, the report is dropped
    // silently.
    if (auto* analytics = services.Find<ITempEventsAnalytics>()) analytics->Event(event, name);
}

}  // namespace Vantor
