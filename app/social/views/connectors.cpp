#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/analytics/contracts/startup_analytics.h"
#include "app/common/model/content/parameters.h"
#include "app/foundation/event_service.h"
#include "app/map/contracts/i_map_entrance.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/social/contracts/i_apple_id_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/contracts/i_social_connector.h"
#include "app/social/contracts/i_social_service.h"
#include "app/social/contracts/social_view_services.h"
#include "app/social/views/social_views.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "app/ui/view_elements.h"
#include "engine/platform/i_platform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

/// A sign-in button: the button on its own object.
struct SocialConnectorReferences : ViewReferences {
    Ref<Button> connectButton;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("ConnectButton", connectButton, ".");
    }
};

/// The settings' link: its text says what it does.
struct IconConnectorReferences : SocialConnectorReferences {
    Ref<Label> description;
    Ref<Label> coinsAward;  ///< on a pill with a coin, beside the words

    void Members(MemberVisitor& member) override {
        SocialConnectorReferences::Members(member);
        member("Description", description, "Text");
        member.Optional("CoinsAward", coinsAward, "Coins/Text");  // the friend network's link alone has them
    }
};

/// A button of its own, with the coins that the first sign-in brings.
struct ButtonFacebookConnectorReferences : SocialConnectorReferences {
    Ref<Label> connectButtonText;
    Ref<Label> coinsAward;

    void Members(MemberVisitor& member) override {
        SocialConnectorReferences::Members(member);
        member("ConnectButtonText", connectButtonText, "Text");
        member("CoinsAward", coinsAward, "Coins/Text");
    }
};

/// After the first sign-in with the friend network: the reward popup over whatever popup was open, and the callback
/// that the sign-in popup left to it, called once.
class FirstLoginReward {
public:
    explicit FirstLoginReward(ICarViews& views) : views_(views) {}

    void CheckIfFirstLogin() {
        isFirstFbLogin_ = views_.Services<SocialViewServices>().FacebookService().ServiceHelper().FirstTimeLogin();
    }

    /// Takes over the sign-in popup's close callback, so that the popup does not call it too.
    void TakeOnClose(Callback onClose) { onRewardPopupClose_ = std::move(onClose); }

    /// A sign-in of an earlier run whose reward was never taken, as when the game stopped before its Collect.
    void OfferIfOwed() {
        const IApplicationServices& services = views_.ApplicationServices();
        const SocialViewServices socialServices = views_.Services<SocialViewServices>();
        if (socialServices.FacebookService().IsLoggedIn() &&
            !services.GameStateService().GameState().facebookRewardCollected)
            ShowReward();
    }

    void ShowRewardPopupIfFirstLogin() {
        const IApplicationServices& services = views_.ApplicationServices();
        if (!isFirstFbLogin_ || services.GameStateService().GameState().facebookRewardCollected) {
            return CallOnce();
        }
        isFirstFbLogin_ = false;
        const PopupPtr hidden = views_.Popups().Manager().Active();
        if (hidden) views_.Popups().Manager().Hide(hidden.get());
        ShowReward();
    }

private:
    void ShowReward() {
        views_.Popups().Shop().ShowReward(
            views_.ApplicationServices().SettingsService().GetFBLoginRewards(),
            [this, lifetime = views_.Life()] {
                if (!lifetime.Alive()) return;
                views_.Services<SocialViewServices>().FacebookService().ServiceHelper().AwardFirstFBLogin();
                CallOnce();
            },
            "EventYourReward");
    }

    void CallOnce() {
        if (auto onClose = std::exchange(onRewardPopupClose_, {})) onClose();
    }

    ICarViews& views_;
    bool isFirstFbLogin_ = false;
    Callback onRewardPopupClose_;
};

/// Signs in with one provider: it saves first, and once signed in runs the start-up synchronisation again under the
/// new identity. It shows itself while nobody is signed in.
template <class TReferences>
class SocialConnector : public View<TReferences, IFacebookLoginConnector> {
public:
    using Base = View<TReferences, IFacebookLoginConnector>;

    explicit SocialConnector(ICarViews& views) : Base(views) {}

    OptimizedEvent<>& OnConnected() override { return onConnected_; }
    OptimizedEvent<>& OnFailed() override { return onFailed_; }
    OptimizedEvent<>& OnConnectClicked() override { return onConnectClicked_; }
    OptimizedEvent<>& OnCancelled() override { return onCancelled_; }
    void TakeOnClose(Callback onClose) override { reward_->TakeOnClose(std::move(onClose)); }

protected:
    virtual bool CanShowButton() const {
        return !this->template Services<SocialViewServices>().SocialService().IsLoggedIn();
    }
    virtual void TryLogin(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onFail,
                          std::function<void()> onCancelled) = 0;
    virtual void UpdateView() { this->Component().connectButton->GetNode().SetActive(CanShowButton()); }
    virtual void OnLoginSuccess() {}
    FirstLoginReward& Reward() { return *reward_; }

    void OnShow() override {
        this->AddOnClickEvent(this->Component().connectButton, [this] { Login(); });
        UpdateView();
        this->ApplicationServices().EventService().template AddListener<SocialConnectionChangeEvent>(
            this->UntilHidden(), [this](const SocialConnectionChangeEvent&) { UpdateView(); });
    }

    ~SocialConnector() override { *alive_ = false; }

private:
    // A sign-in outlives a connector that is hidden or gone meanwhile: the busy indicator goes whatever happens, and
    // the reward is shown all the same; only the connector's own events need it alive.
    void Login() {
        IApplicationServices& services = this->ApplicationServices();
        services.GameStateService().SaveAndSync();
        onConnectClicked_.Invoke();
        ICarViews& views = this->Views();
        views.Elements().Throbber().Show();
        const auto attempt = std::make_shared<Lifetime>(views.Life());
        TryLogin(
            views.Life(),
            [this, &views, attempt, alive = alive_, reward = reward_] {
                IApplicationServices& services = views.ApplicationServices();
                services.UpdateService().OnComplete().Subscribe(*attempt, [this, &views, attempt, alive, reward] {
                    attempt->End();
                    views.ApplicationServices().AnalyticsService().Helper().KestrelRage().SetConfigChangeReason(
                        ConfigChangeReason::AppLaunch);
                    views.Elements().Throbber().Hide();
                    if (*alive && this->IsShown()) onConnected_.Invoke();
                    reward->ShowRewardPopupIfFirstLogin();
                });
                services.AnalyticsService().Helper().KestrelRage().SetConfigChangeReason(ConfigChangeReason::FbConnect);
                if (*alive) OnLoginSuccess();
                services.UpdateService().Load();
                if (auto* map = views.template Find<IMapScreen>())
                    map->MapEntrance().AddState(MapEntranceState::Synchro);
                if (*alive && this->IsShown()) UpdateView();
            },
            [this, &views, alive = alive_] {
                views.Elements().Throbber().Hide();
                if (*alive && this->IsShown()) onFailed_.Invoke();
            },
            // The player closed the provider's page: the connector is as it was before the tap.
            [this, &views, alive = alive_] {
                views.Elements().Throbber().Hide();
                if (*alive && this->IsShown()) onCancelled_.Invoke();
            });
    }

    OptimizedEvent<> onConnected_, onFailed_, onConnectClicked_, onCancelled_;
    std::shared_ptr<FirstLoginReward> reward_ = std::make_shared<FirstLoginReward>(this->Views());
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class TReferences>
class FacebookConnector : public SocialConnector<TReferences> {
public:
    using SocialConnector<TReferences>::SocialConnector;

protected:
    void TryLogin(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onFail,
                  std::function<void()> onCancelled) override {
        this->Reward().CheckIfFirstLogin();
        this->template Services<SocialViewServices>().FacebookService().Login(
            std::move(lifetime), std::move(onSuccess), std::move(onFail), std::move(onCancelled));
    }
    void OnLoginSuccess() override { this->ApplicationServices().AppsFlyerService().Helper().FbConnected(); }
    bool FirstTimeLogin() const {
        return this->template Services<SocialViewServices>().FacebookService().ServiceHelper().FirstTimeLogin();
    }
    std::string Coins() const {
        return QuantityText(this->ApplicationServices().TranslationService(),
                            this->ApplicationServices().SettingsService().GetParameters().fbLoginCoins);
    }
};

/// The settings' link to sign in with the friend network.
class IconFacebookConnector final : public FacebookConnector<IconConnectorReferences> {
public:
    IconFacebookConnector(ICarViews& views, bool showDescription)
        : FacebookConnector(views), showDescription_(showDescription) {}

private:
    void OnShow() override {
        const IconConnectorReferences& parts = Component();
        SetLockit(parts.description, "FacebookConnector_Connect");
        parts.coinsAward->SetText(Coins());
        parts.coinsAward->GetNode().Parent().SetActive(showDescription_ && FirstTimeLogin());
        FacebookConnector::OnShow();
    }

    bool showDescription_;
};

/// A button of its own, in the popups that offer to sign in.
class ButtonFacebookConnector final : public FacebookConnector<ButtonFacebookConnectorReferences> {
public:
    static constexpr PrefabType kPrefab{"Social/ConnectButton"};

    using FacebookConnector::FacebookConnector;

private:
    void HandleGetGameObject() override { GetPrefab(kPrefab, {}, Go()); }

    void OnShow() override {
        const ButtonFacebookConnectorReferences& parts = Component();
        SetLockit(parts.connectButtonText, "FacebookConnector_Connect");
        parts.coinsAward->SetText(Coins());
        parts.coinsAward->GetNode().Parent().SetActive(FirstTimeLogin());
        FacebookConnector::OnShow();
    }
};

/// Sign in with Apple, which only an iPhone offers.
class AppleConnector final : public SocialConnector<IconConnectorReferences> {
public:
    using SocialConnector::SocialConnector;

private:
    bool CanShowButton() const override {
        return ApplicationServices().Platform().Device().Facts().platform == RuntimePlatform::IPhone &&
               SocialConnector::CanShowButton();
    }
    void TryLogin(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onFail,
                  std::function<void()> onCancelled) override {
        Services<SocialViewServices>().AppleIdService().Login(std::move(lifetime), std::move(onSuccess),
                                                              std::move(onFail), std::move(onCancelled));
    }
    void OnShow() override {
        SetLockit(Component().description, "AppleConnector_Connect");
        SocialConnector::OnShow();
    }
};

class SocialConnectorFactory final : public ISocialConnectorFactory {
public:
    explicit SocialConnectorFactory(ICarViews& views) : views_(views) {}

    std::shared_ptr<ISocialConnector> IconFacebookConnector(bool showDescription) override {
        return std::make_shared<Vantor::IconFacebookConnector>(views_, showDescription);
    }
    std::shared_ptr<ISocialConnector> AppleConnector() override {
        return std::make_shared<Vantor::AppleConnector>(views_);
    }
    std::shared_ptr<IFacebookLoginConnector> ButtonFacebookConnector() override {
        return std::make_shared<Vantor::ButtonFacebookConnector>(views_);
    }

private:
    ICarViews& views_;
};

/// The first sign-in's reward is granted when its popup is collected, so a game stopped in between would leave the
/// player signed in without it for good: the first synchronisation of each run offers it again.
class OwedFirstLoginReward {
public:
    explicit OwedFirstLoginReward(ICarViews& views) : reward_(views) {
        views.ApplicationServices().UpdateService().OnComplete().Once(views.Life(), [this] { reward_.OfferIfOwed(); });
    }

private:
    FirstLoginReward reward_;
};

}  // namespace

TemplateBindings SocialConnectorTemplates() {
    return {BindingOf<ButtonFacebookConnector>()};
}

void CreateSocialConnectors(ICarViews& views) {
    views.Create<ISocialConnectorFactory, SocialConnectorFactory>(views);
    views.Create<OwedFirstLoginReward>(views);
}

}  // namespace Vantor
