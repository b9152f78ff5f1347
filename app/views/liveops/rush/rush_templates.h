#pragma once

#include "app/ui/bases/template_binding.h"

namespace Vantor {

/// The reward rush's views and the events' map icons.
TemplateBindings RushTemplates();
/// Beside the popups in rush_popups.cpp and loss_confirmation_popups.cpp.
TemplateBindings RushPopupTemplates();
TemplateBindings LossConfirmationTemplates();

}  // namespace Vantor
