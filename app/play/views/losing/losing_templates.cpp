/*
 * Gathers the template bindings of the losing popups into one list.
 */
#include "app/play/views/losing/losing_templates.h"

#include "app/play/views/losing/confirm_popup.h"

namespace Vantor {

TemplateBindings LosingTemplates() {
    // The confirm prefab is bound here by its name and DialogReferences, while the other entries
    // come from functions that list their own popups.
    return Joined({{BindingOf<DialogReferences>(kConfirmPrefab.prefab)},
                   DefaultBuyContinuesTemplates(),
                   OutOfMovesTemplates(),
                   TwoOffersTemplates(),
                   LeaveLevelTemplates(),
                   BoostTemplates(),
                   FuelTemplates(),
                   LifesTemplates(),
                   RewardDisplayerTemplates(),
                   MoreCoinsTemplates()});
}

}  // namespace Vantor
