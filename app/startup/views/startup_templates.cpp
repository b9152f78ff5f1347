/*
 * Joins the bindings of the seven popups that StartupPopups creates with the consent and support
 * ones into a single table. A popup added to that class needs its BindingOf here too.
 */
#include "app/startup/views/startup_templates.h"

#include "app/startup/views/game_loader_popup.h"
#include "app/startup/views/loader_popup.h"
#include "app/startup/views/quit_app_popup.h"
#include "app/startup/views/update_popups.h"

namespace Vantor {

TemplateBindings StartupTemplates() {
    return Joined({{BindingOf<LoaderPopup>(), BindingOf<GameLoaderPopup>(), BindingOf<QuitAppPopup>(),
                    BindingOf<ForceUpdatePopup>(), BindingOf<ForceUpdateRewardPopup>(), BindingOf<NewLevelsPopup>(),
                    BindingOf<NewUpdatePopup>()},
                   ConsentTemplates(),
                   SupportTemplates()});
}

}  // namespace Vantor
