#pragma once

#include "app/ui/bases/template_binding.h"

namespace Vantor {

/// The templates of this family and the references that its views bind to them.
TemplateBindings LevelTemplates();

}  // namespace Vantor
