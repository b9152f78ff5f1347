/*
 * Maps the prefab names of the level popups to the functions that bind their parts.
 */
#include "app/game/views/level/level_templates.h"

#include "app/game/views/level/level_lose_popup.h"
#include "app/game/views/level/level_start_popup.h"
#include "app/game/views/level/level_won_coin_animation_popup.h"
#include "app/game/views/level/level_won_popup.h"

namespace Vantor {

TemplateBindings LevelTemplates() {
    // LevelStartPopup has two prefab names and no kPrefab, so its entries are written out and
    // share one BindParts.
    return {{std::string(LevelStartPopup::kStartPrefab.prefab), &LevelStartPopup::BindParts},
            {std::string(LevelStartPopup::kRetryPrefab.prefab), &LevelStartPopup::BindParts},
            BindingOf<LevelWonPopup>(),
            BindingOf<LevelLosePopup>(),
            BindingOf<LevelWonCoinAnimationPopup>()};
}

}  // namespace Vantor
