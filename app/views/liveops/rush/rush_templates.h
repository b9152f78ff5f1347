#pragma once

#include "app/ui/bases/template_binding.h"

namespace Vantor {

/// The reward rush's views and the events' map icons.
TemplateBindings RushTemplates();

}  // namespace Vantor
