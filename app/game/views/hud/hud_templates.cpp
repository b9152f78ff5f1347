/*
 * Lists the template bindings of the HUD in one place; the ribbon panel is bound through its
 * references type and prefab name, the others through their own classes.
 */
#include "app/game/views/hud/hud_templates.h"

#include "app/game/views/hud/game_free_boost_icon.h"
#include "app/game/views/hud/game_hud.h"
#include "app/game/views/hud/screens/game_screen.h"
#include "app/game/views/hud/settings_ring_button.h"

namespace Vantor {

TemplateBindings HudTemplates() {
    return {BindingOf<GameHud>(), BindingOf<RibbonPanelReferences>(RibbonPanel::kPrefab.prefab),
            BindingOf<DefaultGameScreen>(), BindingOf<GameFreeBoostIcon>(), BindingOf<SettingsRingButton>()};
}

}  // namespace Vantor
