#pragma once

#include "app/ui/bases/template_binding.h"

namespace Vantor {

class ICarViews;

/// The progress event's and the win streak's badges, widgets, map pieces and the map's introduction of the streak.
void PresentProgressViews(ICarViews& views);
TemplateBindings ProgressTemplates();

}  // namespace Vantor
