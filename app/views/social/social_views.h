#pragma once

#include "app/contracts/views/i_social_popups.h"
#include "app/ui/bases/template_binding.h"

namespace Vantor {

class ICarViews;

/// The templates of this family and the references that its views bind to them.
TemplateBindings SocialTemplates();

/// The sign-in buttons, and the friend network's sign-in page for as long as the views live.
void CreateSocialViews(ICarViews& views);

/// Signing in and out, and its failures. What this family does not have yet is `others`'s.
class SocialPopups final : public ISocialPopups {
public:
    SocialPopups(ICarViews& views, ISocialPopups& others) : views_(views), others_(others) {}

    bool HasLifeRequests() const override { return others_.HasLifeRequests(); }
    PopupPtr ShowFbLoginPopup(Callback onClose, OpenActionType openActionType) override;
    PopupPtr ShowFacebookLogOut(Callback onLogout) override;
    PopupPtr ShowFacebookFail(Callback onClose) override;
    PopupPtr ShowAppleFail(Callback onClose) override;

    PopupPtr ShowMessageCenter() override { return others_.ShowMessageCenter(); }
    PopupPtr ShowRequestAsk(Callback onClose) override { return others_.ShowRequestAsk(std::move(onClose)); }
    PopupPtr ShowCommunicationPopup(const CommunicationEntity& entity) override {
        return others_.ShowCommunicationPopup(entity);
    }
    PopupPtr ShowAccountDeletionInitialPopup() override { return others_.ShowAccountDeletionInitialPopup(); }
    PopupPtr ShowAccountDeletionConfirmationPopup() override { return others_.ShowAccountDeletionConfirmationPopup(); }
    PopupPtr ShowAccountDeletionRequestConfirmedPopup() override {
        return others_.ShowAccountDeletionRequestConfirmedPopup();
    }
    PopupPtr ShowAccountDeletionOfflineWarningPopup() override {
        return others_.ShowAccountDeletionOfflineWarningPopup();
    }

private:
    ICarViews& views_;
    ISocialPopups& others_;
};

}  // namespace Vantor
