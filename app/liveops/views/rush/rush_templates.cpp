/*
 * Gathers the view bindings of the reward rush into one list: the popups' own lists joined with
 * the icons, the event window and the teaser bubbles.
 */
#include "app/liveops/views/rush/rush_templates.h"

#include "app/liveops/views/map_icons.h"
#include "app/liveops/views/reward_teaser.h"
#include "app/liveops/views/rush/reward_rush_screen.h"

namespace Vantor {

TemplateBindings RushTemplates() {
    // TeaserViewReferences is bound three times, since three differently named templates share the
    // one type.
    return Joined({RushPopupTemplates(),
                   LossConfirmationTemplates(),
                   {BindingOf<RewardRushIcon>(), BindingOf<RewardRushExtendedIcon>(),
                    BindingOf<RewardRushScreenReferences>("RewardRush/EventWindow2"),
                    BindingOf<TeaserViewReferences>("RewardRush/Bubble"),
                    BindingOf<TeaserViewReferences>("Events/RewardBubbleSmall"),
                    BindingOf<TeaserViewReferences>("Events/RewardBubbleBig")}});
}

}  // namespace Vantor
