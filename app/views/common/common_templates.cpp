/*
 * Joins the notice bindings with those of the throbber and top counters into one list.
 */
#include "app/views/common/common_templates.h"

#include "app/views/common/throbber.h"
#include "app/views/common/top_counters.h"

namespace Vantor {

TemplateBindings CommonTemplates() {
    return Joined({CommonPopupTemplates(), {BindingOf<Throbber>(), BindingOf<TopCoin>(), BindingOf<TopFuel>()}});
}

}  // namespace Vantor
