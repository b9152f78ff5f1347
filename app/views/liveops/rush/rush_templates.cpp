/*
 * Joins the bindings of the rush popups and the loss confirmations with those of the icons, the
 * event window and the bubbles, where one type of references serves three bubble prefabs.
 */
#include "app/views/liveops/rush/rush_templates.h"

#include "app/views/liveops/map_icons.h"
#include "app/views/liveops/reward_teaser.h"
#include "app/views/liveops/rush/reward_rush_screen.h"

namespace Vantor {

TemplateBindings RushTemplates() {
    return Joined({RushPopupTemplates(),
                   LossConfirmationTemplates(),
                   {BindingOf<RewardRushIcon>(), BindingOf<RewardRushExtendedIcon>(),
                    BindingOf<RewardRushScreenReferences>("RewardRush/EventWindow2"),
                    BindingOf<TeaserViewReferences>("RewardRush/Bubble"),
                    BindingOf<TeaserViewReferences>("Events/RewardBubbleSmall"),
                    BindingOf<TeaserViewReferences>("Events/RewardBubbleBig")}});
}

}  // namespace Vantor
