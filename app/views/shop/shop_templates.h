#pragma once

#include "app/ui/bases/template_binding.h"

namespace Vantor {

class ICarViews;

/// The templates of this family and the references that its popups bind to them.
TemplateBindings ShopTemplates();

/// Puts the store's payment sheet on offer for as long as the views live.
void PresentStore(ICarViews& views);

}  // namespace Vantor
