/*
 * Builds the popups for signing in, signing out and a failed connection, joins the template lists
 * of the whole family, and keeps the friends up to date. The login popup leaves the signing in to
 * a connector and reacts to its two events. On a failure it opens the failure popup, whose close
 * callback opens the login popup again with the same arguments. FriendsRefresh works apart from
 * the popups: it listens to the map, the application state and the update service, and starts the
 * friends' updater itself.
 */
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/views/notice_popup.h"
#include "app/foundation/app_state_service.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/contracts/i_social_connector.h"
#include "app/social/contracts/i_social_service.h"
#include "app/social/contracts/social_view_services.h"
#include "app/social/views/social_views.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/ui/bases/popup.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/popups_manager.h"

namespace Vantor {

// Beside their views, in connectors.cpp and sign_in_page.cpp.
TemplateBindings SocialConnectorTemplates();
TemplateBindings SignInPageTemplates();
TemplateBindings MessageCenterTemplates();
TemplateBindings AccountDeletionTemplates();
TemplateBindings CommunicationTemplates();
TemplateBindings FbIconTemplates();
void CreateSocialConnectors(ICarViews& views);
void CreateSignInPage(ICarViews& views);

namespace {

struct FacebookLoginPopupReferences : CommonPopupReferences {
    Node fbConnector;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("FbConnector", fbConnector);
    }
};

/// Offers the friend network's button. A refused sign-in hands over to the failure notice, which opens a fresh one;
/// a first sign-in leaves the close callback to the reward that follows.
class FacebookLoginPopup final : public Popup<FacebookLoginPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"FacebookLoginPopup"};

    FacebookLoginPopup(ICarViews& views, Callback onClose, OpenActionType openActionType)
        : Popup(views, kPrefab, PopupType::FACEBOOK), onClose_(std::move(onClose)), openActionType_(openActionType) {
        auto* factory = views.Find<ISocialConnectorFactory>();
        // Without a factory the popup still opens, but without the network's button. connector_
        // then stays null, which Connected can bear because only the connector's own event calls
        // it.
        if (factory == nullptr) return;
        connector_ = factory->ButtonFacebookConnector();
        // Both handlers capture this, so their subscriptions are bound to the popup's Life().
        connector_->OnConnected().Subscribe(Life(), [this] { Connected(); });
        connector_->OnFailed().Subscribe(Life(), [this] { Failed(); });
        AddChild(connector_, [this] { return Component().fbConnector; });
    }

private:
    IAnalyticsHelper& Analytics() const { return ApplicationServices().AnalyticsService().Helper(); }

    void OnPopupShown() override {
        Analytics().FBLoginPopup("open", openActionType_);
        AddOnClickEvent(Component().close, [this] { Close(); });
        SetLockit(Component().description, "FacebookLoginPopup_Description");
    }

    void Connected() {
        Analytics().FBLoginPopup("fb_login", openActionType_);
        skipInvokeOnClose_ = true;
        // The connector takes the callback over before Close, so OnPopupHidden finds onClose_
        // empty and the flag set, and does not run it early.
        connector_->TakeOnClose(std::exchange(onClose_, {}));
        Close();
    }

    void Failed() {
        Analytics().FBLoginPopup("fb_fail", openActionType_);
        const ICarPopups& popups = Views().Popups();
        // The lambda holds copies of the callback and the action type and does not capture this,
        // because the popup closes while the failure notice is still open. After several refusals
        // in a row the first caller's callback is still passed on from popup to popup.
        popups.Social().ShowFacebookFail(
            [&popups, onClose = onClose_, type = openActionType_] { popups.Social().ShowFbLoginPopup(onClose, type); });
        // onClose_ was copied above, not moved, so it is still set here. Without the flag, closing
        // would run it now, although the reopened login popup is to run it later.
        skipInvokeOnClose_ = true;
        Close();
    }

    void OnPopupHidden() override {
        // Recorded for every ending, so a successful sign-in reports "open", "fb_login" and then
        // "close".
        Analytics().FBLoginPopup("close", openActionType_);
        // Reached with the flag unset only when the player leaves the popup without a sign-in
        // result.
        if (!skipInvokeOnClose_) CallIfSet(std::exchange(onClose_, {}));
    }

    Callback onClose_;
    OpenActionType openActionType_;
    std::shared_ptr<IFacebookLoginConnector> connector_;
    bool skipInvokeOnClose_ = false;
};

class FacebookLogOutPopup final : public Popup<QuestionReferences> {
public:
    static constexpr PrefabType kPrefab{"FacebookLogOutPopup"};

    FacebookLogOutPopup(ICarViews& views, Callback onLogout)
        : Popup(views, kPrefab, PopupType::FACEBOOK), onLogout_(std::move(onLogout)) {}

private:
    void OnPopupShown() override {
        const QuestionReferences& parts = Component();
        AddOnClickEvent(parts.close, [this] { Close(); });
        AddOnClickEvent(parts.noButton, [this] { Close(); });
        // Only this button logs out and runs onLogout_; the other two just close the popup.
        AddOnClickEvent(parts.yesButton, [this] {
            Services<SocialViewServices>().SocialService().Logout();
            Close();
            CallIfSet(onLogout_);
        });
    }

    Callback onLogout_;
};

/// Both providers' failures share the template; only their words differ.
class SocialConnectFailPopup final : public Popup<DialogReferences> {
public:
    static constexpr PrefabType kPrefab{"FacebookConnectFailedScreen", true};

    SocialConnectFailPopup(ICarViews& views, std::string_view provider, Callback onClose)
        : Popup(views, kPrefab, PopupType::FACEBOOK), provider_(provider), notice_(*this, std::move(onClose)) {}

private:
    void OnPopupShown() override {
        const DialogReferences& parts = Component();
        // The provider's word is the first part of each text key: "Apple" reads
        // "AppleFailPopup_Title". Another provider needs its own three texts.
        SetLockit(parts.title, provider_ + "FailPopup_Title");
        SetLockit(parts.description, provider_ + "FailPopup_Description");
        SetLockit(parts.okButtonText, provider_ + "FailPopup_ButtonOk");
        // The notice was given the close callback, so it has to hear of both the showing and the
        // hiding; OnPopupHidden passes on the second.
        notice_.Shown(parts);
    }
    void OnPopupHidden() override { notice_.Hidden(); }

    // An owned copy of the constructor's string_view, since the keys are put together only when
    // the popup is shown.
    std::string provider_;
    Notice notice_;
};

}  // namespace

PopupPtr SocialPopups::ShowFbLoginPopup(Callback onClose, OpenActionType openActionType) {
    return views_.Popups().Manager().Create<FacebookLoginPopup>(std::move(onClose), openActionType);
}

PopupPtr SocialPopups::ShowFacebookLogOut(Callback onLogout) {
    return views_.Popups().Manager().Create<FacebookLogOutPopup>(std::move(onLogout));
}

PopupPtr SocialPopups::ShowFacebookFail(Callback onClose) {
    return views_.Popups().Manager().Create<SocialConnectFailPopup>("Facebook", std::move(onClose));
}

PopupPtr SocialPopups::ShowAppleFail(Callback onClose) {
    return views_.Popups().Manager().Create<SocialConnectFailPopup>("Apple", std::move(onClose));
}

TemplateBindings SocialTemplates() {
    // The first list holds the popups defined here; a new one needs its binding there. The other
    // lists come from the functions declared at the top.
    return Joined(
        {{BindingOf<FacebookLoginPopup>(), BindingOf<FacebookLogOutPopup>(), BindingOf<SocialConnectFailPopup>()},
         SocialConnectorTemplates(),
         SignInPageTemplates(),
         MessageCenterTemplates(),
         AccountDeletionTemplates(),
         CommunicationTemplates(),
         FbIconTemplates()});
}

namespace {

/// Friends and their requests are read again wherever the player may look for them: on each map entrance and on the
/// return to the foreground, besides the start-up synchronisation, which also follows a sign-in.
class FriendsRefresh {
public:
    explicit FriendsRefresh(ICarViews& views)
        : services_(views.ApplicationServices()), social_(views.Services<SocialViewServices>()) {
        IUpdateService& update = services_.UpdateService();
        // Between OnUpdate and OnComplete the flag is true, and Refresh returns without asking for
        // anything.
        update.OnUpdate().Subscribe(views.Life(), [this] { synchronising_ = true; });
        update.OnComplete().Subscribe(views.Life(), [this] { synchronising_ = false; });
        // The map screen is asked for in the constructor, so the map has to exist before
        // RefreshFriendsOnTheMap is called.
        views.MapScreen().OnMapEnter().Subscribe(views.Life(), [this] { Refresh(); });
        services_.AppStateService().OnApplicationResume().Subscribe(views.Life(), [this] { Refresh(); });
    }

private:
    // A synchronisation under way reads them itself. The requests follow the friends, as in a synchronisation, once
    // the sign-in's token is fresh.
    void Refresh() {
        ICarFacebookService& network = social_.FacebookService();
        if (synchronising_ || !network.IsLoggedIn()) return;
        // Ends the subscription that an earlier Refresh may have left waiting. Two map entrances
        // before one success thus lead to one update of the requests, not two.
        refresh_.Renew();
        // Subscribed before the update starts, so that a success reported at once is not missed.
        network.Updater().OnSuccess().Once(refresh_, [&network] { network.RequestUpdater().Update(); });
        network.Updater().Update();
    }

    IApplicationServices& services_;
    SocialViewServices social_;
    Lifetime refresh_;
    bool synchronising_ = true;  // the start-up one is under way until it first completes
};

}  // namespace

void CreateSocialViews(ICarViews& views) {
    CreateSocialConnectors(views);
    CreateSignInPage(views);
}

void RefreshFriendsOnTheMap(ICarViews& views) {
    views.Create<FriendsRefresh>(views);
}

}  // namespace Vantor
