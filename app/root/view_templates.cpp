/*
 * Gathers the template lists of the view families into one set of bindings. A new family has to be
 * added to the list here, or its templates will be absent from the result.
 */
#include "app/root/view_templates.h"

#include "app/common/views/common_templates.h"
#include "app/game/views/hud/hud_templates.h"
#include "app/game/views/level/level_templates.h"
#include "app/liveops/views/extended/extended_views.h"
#include "app/liveops/views/leagues/leagues_templates.h"
#include "app/liveops/views/progress/progress_templates.h"
#include "app/liveops/views/rush/rush_templates.h"
#include "app/map/views/map_templates.h"
#include "app/menu/views/menu_templates.h"
#include "app/play/views/losing/losing_templates.h"
#include "app/shop/views/shop_templates.h"
#include "app/social/views/social_views.h"
#include "app/startup/views/startup_templates.h"
#include "app/tutorial/views/tutorial_templates.h"

namespace Vantor {

// Only the tutorial's list depends on the content, so the result has to be built again if other
// content is to count.
TemplateBindings ViewTemplates(const Settings& content) {
    return Joined({CommonTemplates(), HudTemplates(), LevelTemplates(), LeaguesTemplates(), ExtendedEventTemplates(),
                   LosingTemplates(), MapTemplates(), MenuTemplates(), ProgressTemplates(), RushTemplates(),
                   ShopTemplates(), SocialTemplates(), StartupTemplates(), TutorialTemplates(content)});
}

}  // namespace Vantor
