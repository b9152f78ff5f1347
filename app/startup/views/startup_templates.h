#pragma once

#include "app/ui/bases/template_binding.h"

namespace Vantor {

/// The templates of this family and the references that its popups bind to them.
TemplateBindings StartupTemplates();

// Each beside its popups, in framework/.
TemplateBindings ConsentTemplates();
TemplateBindings SupportTemplates();

}  // namespace Vantor
