/*
 * Opens a support page through the attached presenter, passing along the player's fields, or logs
 * a warning when the desk cannot be shown.
 */
#include "app/framework/z_support_desk.h"

#include "app/framework/core/z_log.h"

namespace Vantor {

void ZSupportDesk::Show(SupportPage page) {
    ISupportPresenter* presenter = presenter_.Get();
    if (!isInitialized_ || unreachable_ || presenter == nullptr) {
        return framework_.Logger().Warning("ZSupportDesk", "The support desk is not initialized yet");
    }
    IIssueFieldsProvider* provider = fieldsProvider_.Get();
    // Without a provider the page still opens, with no fields.
    presenter->ShowSupport(page, provider != nullptr ? provider->CustomIssueFields() : IssueFields{});
}

}  // namespace Vantor
