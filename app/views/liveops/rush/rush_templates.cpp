#include "app/views/liveops/rush/rush_templates.h"

#include "app/views/liveops/map_icons.h"

namespace Vantor {

TemplateBindings RushTemplates() {
    return {BindingOf<RewardRushIcon>(), BindingOf<RewardRushExtendedIcon>()};
}

}  // namespace Vantor
