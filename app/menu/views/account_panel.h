#pragma once

#include "app/ui/bases/views.h"

namespace Vantor {

struct AccountPanelReferences : ViewReferences {
    Node signInText;
    Node facebookConnect;
    Node appleConnect;
    Ref<Button> facebookButton;
    Ref<Button> logoutButton;
    Ref<Button> deleteAccountButton;

    void Members(MemberVisitor& member) override;
};

/// The part of the settings for signing in and out, and for deleting the account. Only for a game that has sign-in.
class AccountPanel final : public View<AccountPanelReferences> {
public:
    explicit AccountPanel(ICarViews& views);

private:
    void OnShow() override;
    void AddFacebookConnector();
    void AddAppleConnector();
    void OnConnectClicked();
    void OnCancelled();
    void OnConnected();
    Callback AnnounceNotConnected() const;
    void DeleteAccount();
    void UpdateSignInElements() const;

    /// The connectors may answer after the panel has been hidden.
    Ref<AccountPanelReferences> parts_;
};

}  // namespace Vantor
