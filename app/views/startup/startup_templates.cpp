#include "app/views/startup/startup_templates.h"

#include "app/views/startup/loader/game_loader_popup.h"
#include "app/views/startup/loader/loader_popup.h"
#include "app/views/startup/popups/quit_app_popup.h"
#include "app/views/startup/popups/update_popups.h"

namespace Vantor {

TemplateBindings StartupTemplates() {
    return Joined({{BindingOf<LoaderPopup>(), BindingOf<GameLoaderPopup>(), BindingOf<QuitAppPopup>(),
                    BindingOf<ForceUpdatePopup>(), BindingOf<ForceUpdateRewardPopup>(), BindingOf<NewLevelsPopup>(),
                    BindingOf<NewUpdatePopup>()},
                   ConsentTemplates(),
                   SupportTemplates()});
}

}  // namespace Vantor
