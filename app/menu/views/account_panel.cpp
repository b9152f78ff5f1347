/*
 * Runs the menu panel for signing in with Facebook or Apple, logging out and asking for the
 * account's deletion. The constructor adds a connector for each network and listens to it for the
 * panel's whole life, while OnShow stores `parts_` and binds the buttons. A tap on a connector
 * hides the sign-in entries and stops gestures until the connector reports an outcome.
 * UpdateSignInElements then sets what is visible from the social service's state.
 */
#include "app/menu/views/account_panel.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/event_service.h"
#include "app/foundation/geasture_service.h"
#include "app/menu/contracts/menu_view_services.h"
#include "app/social/contracts/i_social_connector.h"
#include "app/social/contracts/i_social_popups.h"
#include "app/social/contracts/i_social_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/ui/button.h"

namespace Vantor {

void AccountPanelReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("SignInText", signInText);
    member("FacebookConnect", facebookConnect);
    member("AppleConnect", appleConnect);
    // The field's name differs from its node's, so the path is given explicitly.
    member("FacebookButton", facebookButton, "Row/FacebookConnect");
    member("LogoutButton", logoutButton);
    member("DeleteAccountButton", deleteAccountButton);
}

AccountPanel::AccountPanel(ICarViews& views) : View(views) {
    AddFacebookConnector();
    AddAppleConnector();
}

void AccountPanel::AddFacebookConnector() {
    IAnalyticsHelper& analytics = ApplicationServices().AnalyticsService().Helper();
    const auto connector = Views().Get<ISocialConnectorFactory>().IconFacebookConnector(true);
    // The capture of `analytics` refers to the helper itself, not to the local reference, so it
    // stays usable after this method returns.
    connector->OnConnectClicked().Subscribe(Life(), [this, &analytics] {
        OnConnectClicked();
        analytics.FBLoginButtonClicked("bottom_bar", "options", std::nullopt);
    });
    connector->OnConnected().Subscribe(Life(), [this] { OnConnected(); });
    connector->OnCancelled().Subscribe(Life(), [this] { OnCancelled(); });
    connector->OnFailed().Subscribe(Life(), [this, &analytics] {
        Views().Popups().Social().ShowFacebookFail(AnnounceNotConnected());
        analytics.OptionsMapEvent("fb_fail");
        // OnConnectClicked has hidden this entry; showing it again lets the player retry.
        parts_->facebookConnect.SetActive(true);
    });
    // The parent node is passed as a function, so the component is asked for when the child needs
    // it and not during construction.
    AddChild(connector, [this] { return Component().facebookConnect; });
}

void AccountPanel::AddAppleConnector() {
    IAnalyticsHelper& analytics = ApplicationServices().AnalyticsService().Helper();
    const auto connector = Views().Get<ISocialConnectorFactory>().AppleConnector();
    connector->OnConnectClicked().Subscribe(Life(), [this] { OnConnectClicked(); });
    connector->OnCancelled().Subscribe(Life(), [this] { OnCancelled(); });
    connector->OnConnected().Subscribe(Life(), [this, &analytics] {
        OnConnected();
        analytics.SendIfSIWAWasSuccessful(true);
    });
    connector->OnFailed().Subscribe(Life(), [this, &analytics] {
        Views().Popups().Social().ShowAppleFail(AnnounceNotConnected());
        parts_->facebookConnect.SetActive(true);
        analytics.SendIfSIWAWasSuccessful(false);
    });
    AddChild(connector, [this] { return Component().appleConnect; });
}

void AccountPanel::OnShow() {
    // Set first, because the connector handlers and UpdateSignInElements read it without a check.
    parts_ = &Component();
    AddOnClickEvent(parts_->logoutButton, [this] {
        // The popup may outlast the panel, so the callback is guarded by the panel's life.
        Views().Popups().Social().ShowFacebookLogOut(Life().Guard([this] { UpdateSignInElements(); }));
    });
    AddOnClickEvent(parts_->deleteAccountButton, [this] { DeleteAccount(); });
    // The button is the connector's, which plays its sound.
    parts_->facebookButton->OnClick().Subscribe(UntilHidden(), [this] {
        // This subscription lasts until the panel is hidden, and OnShow makes a new one, so
        // repeated shows do not send the event several times.
        Services<MenuViewServices>().GeastureService().SetActive(true);
        ApplicationServices().AnalyticsService().Helper().FBFriendInvitationFromOptions("options", std::nullopt);
    });
    UpdateSignInElements();
}

void AccountPanel::OnConnectClicked() {
    // Both entries go at once, so a second sign-in cannot be started while the first is running.
    parts_->appleConnect.SetActive(false);
    parts_->facebookConnect.SetActive(false);
    Services<MenuViewServices>().GeastureService().SetActive(false);
}

// A change of mind: the panel is as it was before the tap.
void AccountPanel::OnCancelled() {
    // UpdateSignInElements does not touch the Apple entry, so it is restored here by hand.
    parts_->appleConnect.SetActive(true);
    Services<MenuViewServices>().GeastureService().SetActive(true);
    UpdateSignInElements();
}

void AccountPanel::OnConnected() {
    EnableButtons();
    Services<MenuViewServices>().GeastureService().SetActive(true);
    UpdateSignInElements();
}

Callback AccountPanel::AnnounceNotConnected() const {
    // Captures the event service and not the panel, since the failure popup may call it after the
    // panel has gone.
    return [&events = ApplicationServices().EventService()] { events.SocialConnectionChange(false); };
}

void AccountPanel::DeleteAccount() {
    ISocialPopups& popups = Views().Popups().Social();
    // A request already made is answered first, even offline. The analytics event comes last, so
    // it counts only taps that lead to the initial popup.
    if (ApplicationServices().GameStateService().GameState().isMarkedForDeletion) {
        popups.ShowAccountDeletionRequestConfirmedPopup();
    } else if (!ApplicationServices().App().InternetReachable()) {
        popups.ShowAccountDeletionOfflineWarningPopup();
    } else {
        ApplicationServices().AnalyticsService().Helper().SendAccountDeletionEvent("profile", "edit_profile", "click");
        popups.ShowAccountDeletionInitialPopup();
    }
}

void AccountPanel::UpdateSignInElements() const {
    const ISocialService& social = Services<MenuViewServices>().SocialService();
    // CanLogout and IsLoggedIn are separate questions. A player who is logged in but cannot log
    // out sees the delete button and the Facebook entry, but neither the logout button nor the
    // sign-in text.
    parts_->logoutButton->GetNode().SetActive(social.CanLogout());
    parts_->deleteAccountButton->GetNode().SetActive(social.IsLoggedIn());
    parts_->signInText.SetActive(!social.IsLoggedIn());
    parts_->facebookConnect.SetActive(!social.CanLogout());
}

}  // namespace Vantor
