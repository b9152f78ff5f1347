/*
 * Gathers the bindings of the startup popups, with the consent and support lists, into one list.
 */
#include "app/views/startup/startup_templates.h"

#include "app/views/startup/game_loader_popup.h"
#include "app/views/startup/loader_popup.h"
#include "app/views/startup/quit_app_popup.h"
#include "app/views/startup/update_popups.h"

namespace Vantor {

TemplateBindings StartupTemplates() {
    // Joined takes a list of lists, so the popups named here stand in braces of their own beside
    // the two calls.
    return Joined({{BindingOf<LoaderPopup>(), BindingOf<GameLoaderPopup>(), BindingOf<QuitAppPopup>(),
                    BindingOf<ForceUpdatePopup>(), BindingOf<ForceUpdateRewardPopup>(), BindingOf<NewLevelsPopup>(),
                    BindingOf<NewUpdatePopup>()},
                   ConsentTemplates(),
                   SupportTemplates()});
}

}  // namespace Vantor
