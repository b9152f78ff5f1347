/*
 * Joins the lesson, bubble and unlock bindings into one list.
 */
#include "app/tutorial/views/tutorial_templates.h"

namespace Vantor {

TemplateBindings TutorialTemplates(const Settings& content) {
    return Joined({LessonTemplates(content), BubbleTemplates(), UnlockTemplates()});
}

}  // namespace Vantor
