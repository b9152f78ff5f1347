/*
 * Lists the templates of the menu's two views with the parts bound to them.
 */
#include "app/views/menu/menu_templates.h"

#include "app/views/menu/menu_screen.h"
#include "app/views/menu/settings_sub_screen.h"

namespace Vantor {

TemplateBindings MenuTemplates() {
    return {BindingOf<MenuScreen>(), BindingOf<SettingsSubScreen>()};
}

}  // namespace Vantor
