/*
 * Joins the popups' bindings with those of the throbber and the two top counters into one list.
 */
#include "app/common/views/common_templates.h"

#include "app/common/views/throbber.h"
#include "app/common/views/top_counters.h"

namespace Vantor {

TemplateBindings CommonTemplates() {
    return Joined({CommonPopupTemplates(), {BindingOf<Throbber>(), BindingOf<TopCoin>(), BindingOf<TopFuel>()}});
}

}  // namespace Vantor
