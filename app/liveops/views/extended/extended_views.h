#pragma once

#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/ui/bases/template_binding.h"
#include "app/ui/contracts/i_popup.h"
#include "app/ui/contracts/i_screen.h"

namespace Vantor {

class IApplicationServices;
class ICarViews;

// The grand reward rush's stages and the tropical island: their screens, intros and map icon.

/// For the events' screens service.
ScreenPtr MakeRewardRushExtendedScreen(ICarViews& views, LiveOpsShowSource source, bool showcase);
ScreenPtr MakeTropicalAdventureScreen(ICarViews& views, bool next);

/// The templates of these views and the references that they bind.
TemplateBindings ExtendedEventTemplates();

/// When the game reports to analytics.
void ReportLiveOpEvent(IApplicationServices& services, LiveOpsEvent event, LiveOpsName name);

}  // namespace Vantor
