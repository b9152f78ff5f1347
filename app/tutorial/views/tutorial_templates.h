#pragma once

#include "app/content/model/settings.h"
#include "app/ui/bases/template_binding.h"

namespace Vantor {

/// The templates of this family and the references that its popups bind to them, with each lesson's of the content.
TemplateBindings TutorialTemplates(const Settings& content);

// Each beside its popups.
TemplateBindings BubbleTemplates();
TemplateBindings LessonTemplates(const Settings& content);
TemplateBindings UnlockTemplates();

}  // namespace Vantor
