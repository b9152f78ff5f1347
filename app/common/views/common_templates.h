#pragma once

#include "app/ui/bases/template_binding.h"

namespace Vantor {

/// The templates of this family and the references that its views bind to them.
TemplateBindings CommonTemplates();
/// Beside the popups in common_popups.cpp.
TemplateBindings CommonPopupTemplates();

}  // namespace Vantor
