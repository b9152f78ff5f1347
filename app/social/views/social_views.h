#pragma once

#include "app/social/contracts/i_social_popups.h"
#include "app/ui/bases/template_binding.h"

namespace Vantor {

class ICarViews;

/// The templates of this family and the references that its views bind to them.
TemplateBindings SocialTemplates();

/// The sign-in buttons, and the friend network's sign-in page for as long as the views live.
void CreateSocialViews(ICarViews& views);
/// The map's icon of the news of the run, which the map shows with itself.
void CreateCommunicationPopupIcon(ICarViews& views);
/// The map's icon that offers the first sign-in's coins, which the map shows with itself.
void CreateFbIcon(ICarViews& views);
/// Reads the friends and their requests again at each map entrance and return to the foreground; after the map.
void RefreshFriendsOnTheMap(ICarViews& views);

/// Signing in and out, its failures, the lives that friends ask for and send, and deleting the account. What this
/// family does not have yet is `others`'s.
class SocialPopups final : public ISocialPopups {
public:
    explicit SocialPopups(ICarViews& views) : views_(views) {}

    bool HasLifeRequests() const override { return true; }
    PopupPtr ShowFbLoginPopup(Callback onClose, OpenActionType openActionType) override;
    PopupPtr ShowFacebookLogOut(Callback onLogout) override;
    PopupPtr ShowFacebookFail(Callback onClose) override;
    PopupPtr ShowAppleFail(Callback onClose) override;

    PopupPtr ShowMessageCenter() override;
    PopupPtr ShowRequestAsk(Callback onClose) override;
    PopupPtr ShowCommunicationPopup(const CommunicationEntity& entity) override;
    PopupPtr ShowAccountDeletionInitialPopup() override;
    PopupPtr ShowAccountDeletionConfirmationPopup() override;
    PopupPtr ShowAccountDeletionRequestConfirmedPopup() override;
    PopupPtr ShowAccountDeletionOfflineWarningPopup() override;

private:
    ICarViews& views_;
};

}  // namespace Vantor
