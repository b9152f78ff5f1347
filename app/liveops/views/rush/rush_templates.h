#pragma once

#include "app/ui/bases/template_binding.h"

namespace Vantor {

/// The reward rush's views and the events' map icons.
TemplateBindings RushTemplates();
/// Beside the popups in rush_popups.cpp, loss_confirmation_popups.cpp and reward_rush_tutorial.cpp.
TemplateBindings RushPopupTemplates();
TemplateBindings LossConfirmationTemplates();
TemplateBindings RushTutorialTemplates();

}  // namespace Vantor
