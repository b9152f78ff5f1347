#include "app/root/view_templates.h"

#include "app/views/common/common_templates.h"
#include "app/views/hud/hud_templates.h"
#include "app/views/level/level_templates.h"
#include "app/views/liveops/extended/extended_views.h"
#include "app/views/liveops/leagues/leagues_templates.h"
#include "app/views/liveops/progress/progress_templates.h"
#include "app/views/liveops/rush/rush_templates.h"
#include "app/views/losing/losing_templates.h"
#include "app/views/map/map_templates.h"
#include "app/views/menu/menu_templates.h"
#include "app/views/shop/shop_templates.h"
#include "app/views/social/social_views.h"
#include "app/views/startup/startup_templates.h"
#include "app/views/tutorial/tutorial_templates.h"

namespace Vantor {

TemplateBindings ViewTemplates(const Settings& content) {
    return Joined({CommonTemplates(), HudTemplates(), LevelTemplates(), LeaguesTemplates(), ExtendedEventTemplates(),
                   LosingTemplates(), MapTemplates(), MenuTemplates(), ProgressTemplates(), RushTemplates(),
                   ShopTemplates(), SocialTemplates(), StartupTemplates(), TutorialTemplates(content)});
}

}  // namespace Vantor
