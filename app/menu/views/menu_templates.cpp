/*
 * Gathers the bindings of the menu screen and the settings page into one list.
 */
#include "app/menu/views/menu_templates.h"

#include "app/menu/views/menu_screen.h"
#include "app/menu/views/settings_sub_screen.h"

namespace Vantor {

TemplateBindings MenuTemplates() {
    return {BindingOf<MenuScreen>(), BindingOf<SettingsSubScreen>()};
}

}  // namespace Vantor
