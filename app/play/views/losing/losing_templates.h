#pragma once

#include "app/ui/bases/template_binding.h"

namespace Vantor {

/// The templates of this family and the references that its popups bind to them.
TemplateBindings LosingTemplates();

// Each beside its popups.
TemplateBindings DefaultBuyContinuesTemplates();
TemplateBindings OutOfMovesTemplates();
TemplateBindings TwoOffersTemplates();
TemplateBindings LeaveLevelTemplates();
TemplateBindings BoostTemplates();
TemplateBindings FuelTemplates();
TemplateBindings LifesTemplates();
TemplateBindings RewardDisplayerTemplates();
TemplateBindings MoreCoinsTemplates();

}  // namespace Vantor
