#pragma once

#include "app/content/model/settings.h"
#include "app/ui/bases/template_binding.h"

namespace Vantor {

/// Every template that a view binds references to, with those references: each family's list, and for templates
/// chosen at run time, one for each that `content` names.
TemplateBindings ViewTemplates(const Settings& content);

}  // namespace Vantor
