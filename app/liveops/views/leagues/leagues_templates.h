#pragma once

#include "app/ui/bases/template_binding.h"

namespace Vantor {

class ICarViews;

/// The star race's templates and those of the server's gifts, each list beside its views.
TemplateBindings StarRacePopupTemplates();
TemplateBindings SetNameTemplates();
TemplateBindings ServerGiftTemplates();
TemplateBindings StarRaceMapTemplates();

inline TemplateBindings LeaguesTemplates() {
    return Joined({StarRacePopupTemplates(), SetNameTemplates(), ServerGiftTemplates(), StarRaceMapTemplates()});
}

/// The slot factory, the star race's map icon and its step of the map's entrance, for as long as the views live.
void CreateStarRaceViews(ICarViews& views);

}  // namespace Vantor
