/*
 * Runs the popups about lives: one for a player who has none and needs one, one that tells how
 * lives stand and may ask friends for more. Both embed a LivesCounter, which keeps count, timer
 * and send button current, and a Choice for what follows the popup. The first also carries a
 * LifeRequest, which is copied into the callbacks that must reopen it after the shop, the ask
 * dialog or a failed login. Constructors place the connector; OnPopupShown then wires the buttons
 * and fills the labels.
 */
#include <algorithm>

#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/play_view_services.h"
#include "app/play/views/losing/choice.h"
#include "app/play/views/losing/losing_popups.h"
#include "app/play/views/losing/losing_templates.h"
#include "app/play/views/losing/more_coins.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/contracts/i_social_connector.h"
#include "app/social/contracts/i_social_popups.h"
#include "app/social/contracts/i_social_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_menu_screen.h"

namespace Vantor {

namespace {

/// The parts of Losing/Lives.
struct LifesPopupReferences : CommonPopupReferences {
    Ref<Label> counter;
    Node nextLife;
    Ref<Label> timer;
    Ref<Button> sendButton;
    Node facebookConnector;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("Counter", counter);
        member("NextLife", nextLife);
        member("Timer", timer, "MainWindow/Content/NextLife/Timer/Count");
        member("SendButton", sendButton);
        member("FacebookConnector", facebookConnector);
    }
};

/// The part of the lives popups that shows the lives and the time to the next, and offers to ask friends where the
/// game has them. The popup's `OnPopupShown` calls `Shown` first.
class LivesCounter {
public:
    // The popup's type is needed here to name its Parts, which derive from LifesPopupReferences.
    // The lambda hides that type behind a std::function, so the class itself takes no template
    // parameter. It refers to the popup, so the counter must not outlive it.
    template <class TPopup>
    LivesCounter(TPopup& popup, ICarViews& views)
        : view_(popup), views_(views), parts_([&popup]() -> const LifesPopupReferences& {
              return *popup.Go().template GetOrAdd<typename TPopup::Parts>();
          }) {}

    /// Null in a game without sign-in.
    ISocialConnector* PlaceConnector() {
        // The subscriptions below last for the popup's life and not for one showing, so this is to
        // be called once, from the constructor.
        auto* const widgets = views_.Find<ISocialConnectorFactory>();
        if (widgets == nullptr) return nullptr;
        auto* const connector = Place(view_, widgets->ButtonFacebookConnector(), Parts().facebookConnector);
        connector->OnConnectClicked().Subscribe(view_.Life(), [this] { AnalyticsOf(views_).AddLifeFbLogin(); });
        // A login can bring out the send button, which Refresh hides while Facebook is not logged
        // in.
        connector->OnConnected().Subscribe(view_.Life(), [this] { Refresh(); });
        return connector;
    }

    void Shown() {
        ILifeService& lifes = views_.Services<PlayViewServices>().LifeService();
        lifes.OnLifesChanged().Subscribe(view_.UntilHidden(), [this](int) { Refresh(); });
        lifes.RefillManager().OnTimeChanged().Subscribe(view_.UntilHidden(), [this](std::int64_t) { Refresh(); });
        Refresh();
    }

private:
    const LifesPopupReferences& Parts() const { return parts_(); }

    void Refresh() const {
        const LifesPopupReferences& parts = Parts();
        ILifeService& lifes = views_.Services<PlayViewServices>().LifeService();
        parts.counter->SetText(std::to_string(lifes.Lifes()));
        // With full lives there is no next one to wait for, so the whole node goes, and with it
        // the timer beneath it.
        parts.nextLife.SetActive(!lifes.IsFull());
        parts.timer->SetText(TimeLeft(views_.ApplicationServices().TranslationService(), lifes.RefillManager().Time()));
        parts.sendButton->GetNode().SetActive(views_.Services<PlayViewServices>().FacebookService().IsLoggedIn() &&
                                              views_.Popups().Social().HasLifeRequests());
    }

    BaseView& view_;
    ICarViews& views_;
    std::function<const LifesPopupReferences&()> parts_;  // the popup's own, which extend these
};

/// A player's need of a life. It outlives each popup that tries to meet it.
struct LifeRequest {
    // Held by reference, so it must outlive each copy of the request.
    ICarViews& views;
    Callback onSuccess;
    Callback onFail;

    ILifeService& Lifes() const { return views.Services<PlayViewServices>().LifeService(); }
    bool IsVideoReady() const { return views.Services<PlayViewServices>().Ads().IsReady(Placement::Refill); }
    bool IsOnMenu() const { return dynamic_cast<IMenuScreen*>(views.Screens().Manager().Current().get()) != nullptr; }

    // Can run again after a visit to the shop, so it tests everything afresh. A life gained
    // meanwhile goes straight to `onSuccess` at no cost. Otherwise the refill is made before the
    // confirmation opens, and `onSuccess` waits until that closes.
    void Buy() const {
        if (Lifes().HasLife()) return CallIfSet(onSuccess);
        if (!Lifes().CanRefill()) return NoMoney();
        const Parameters& parameters = ParametersOf(views);
        AnalyticsOf(views).PurchaseLifeInNoMoreLifeWindow(parameters.maxLifes, parameters.refillCost, IsVideoReady());
        Lifes().RefillLifes();
        views.Popups().Losing().ShowLifesConfirm(onSuccess);
    }

    void NoMoney() const {
        AnalyticsOf(views).PurchaseSource().SetLives();
        // On the menu the shop is a sub-screen: the player is moved there and the request ends,
        // with neither callback run.
        if (IsOnMenu() && views.Popups().Shop().HasShop()) {
            return views.Screens().MenuScreen().ShowSubScreen(SubScreenType::Shop);
        }
        // Both lambdas copy the request, as the popup may be gone by then. Success leads back into
        // Buy; failure still goes on if a life has come in the meantime.
        OfferMoreCoins(views, [*this] { Buy(); }, [*this] { GoOnOrShowAgain(); });
    }

    void ShowAgain() const { views.Popups().Losing().ShowNoLifes(onSuccess, onFail); }
    void GoOnOrShowAgain() const { Lifes().HasLife() ? CallIfSet(onSuccess) : ShowAgain(); }
};

struct NoLifesPopupRefs : LifesPopupReferences {
    Ref<Button> buyButton;
    Ref<Label> price;
    Node adButton;

    void Members(MemberVisitor& member) override {
        LifesPopupReferences::Members(member);
        member("BuyButton", buyButton);
        member("Price", price);
        member("AdButton", adButton);
    }
};

class NoLifesPopup final : public Popup<NoLifesPopupRefs> {
public:
    static constexpr PrefabType kPrefab{"Losing/NoLifesPopup"};

    NoLifesPopup(ICarViews& views, LifeRequest request)
        : Popup(views, kPrefab, PopupType::NO_LIVES),
          choice_(*this),
          lives_(*this, views),
          request_(std::move(request)) {
        AddFriends();
        AddVideo();
        // Reported once per popup; Leave and AdCompleted report the close.
        ReportAd("open");
    }

    // Acts as the close button, so going back also ends in Leave and runs `onFail`.
    void Back() override { Click(Component().close); }

private:
    void AddFriends() {
        // A player signed in by other means than Facebook gets no connector. One who is not signed
        // in gets it, and so does one already on Facebook.
        if (Services<PlayViewServices>().SocialService().IsLoggedIn() &&
            !Services<PlayViewServices>().FacebookService().IsLoggedIn())
            return;
        ISocialConnector* const connector = lives_.PlaceConnector();
        if (connector == nullptr) return;
        // From now on a gained life no longer closes the popup, so it doesn't vanish in the middle
        // of a login.
        connector->OnConnectClicked().Subscribe(Life(), [this] { connecting_ = true; });
        connector->OnConnected().Subscribe(
            Life(), [this] { AnalyticsOf(Views()).FBLoginButtonClicked("no_lives", request_.IsVideoReady()); });
        connector->OnFailed().Subscribe(Life(), [this] {
            AnalyticsOf(Views()).NoMoreLifesWindowFBFail(request_.IsVideoReady());
            choice_.Choose([this] { Views().Popups().Social().ShowFacebookFail(ShowAgain()); });
        });
    }

    void AddVideo() {
        const auto noInternet = [this] {
            choice_.Choose([this] { Views().Popups().Common().ShowConnect(ShowAgain()); });
        };
        IAdsButton* const button = PlaceAdsButton(Views(), *this, Component().adButton,
                                                  {Placement::Refill, "Ads_Refill_Button", true, noInternet});
        if (button == nullptr) return;
        // The video's life arrives first, and has begun to close the popup.
        button->OnCompleted().Subscribe(Life(), [this] {
            // Say lives go from 0 to 1: the subscription in OnPopupShown chooses Leave, then this
            // puts AdCompleted in its place. Without it a player in a level would get `onFail`
            // instead of the confirmation and `onSuccess`.
            choice_.SetOutcome([this] { AdCompleted(); });
            Close();
        });
    }

    void OnPopupShown() override {
        lives_.Shown();
        const NoLifesPopupRefs& parts = Component();
        parts.price->SetNumber(ParametersOf(Views()).refillCost);
        choice_.ChooseOnClick(parts.close, [this] { Leave(); });
        choice_.ChooseOnClick(parts.buyButton, [this] { request_.Buy(); });
        choice_.ChooseOnClick(parts.sendButton, [this] {
            AnalyticsOf(Views()).FBRequestFriendsForLives(1, "no_lives", request_.IsVideoReady());
            // Captures a copy of the request and not `this`, because the answer comes after this
            // popup has closed.
            Views().Popups().Social().ShowRequestAsk([request = request_] { request.GoOnOrShowAgain(); });
        });
        // A life gained while the popup is open ends it through Leave, so the caller hears
        // `onFail` and not `onSuccess`.
        request_.Lifes().OnLifesChanged().Subscribe(UntilHidden(), [this](int) {
            if (!connecting_ && request_.Lifes().HasLife()) choice_.Choose([this] { Leave(); });
        });
    }

    void Leave() const {
        ReportAd("close");
        CallIfSet(request_.onFail);
    }

    // On the menu the earned life ends the popup just as a close does. Elsewhere the confirmation
    // comes first, and `onSuccess` runs as it closes.
    void AdCompleted() const {
        if (request_.IsOnMenu()) return Leave();
        ReportAd("close");
        Views().Popups().Losing().ShowLifesConfirm(request_.onSuccess);
    }

    // The callback owns a copy of the request, so it can run once the popup is destroyed.
    Callback ShowAgain() const {
        return [request = request_] { request.ShowAgain(); };
    }

    void ReportAd(std::string_view name) const {
        AnalyticsOf(Views()).Ads().AdEvent(name, request_.IsVideoReady(), Placement::Refill);
    }

    void OnPopupHidden() override { choice_.Hidden(); }

    Choice choice_;
    LivesCounter lives_;
    LifeRequest request_;
    bool connecting_ = false;
};

struct AskLifesPopupReferences : LifesPopupReferences {
    Ref<Button> okButton;

    void Members(MemberVisitor& member) override {
        LifesPopupReferences::Members(member);
        member("OkButton", okButton);
    }
};

class AskLifesPopup final : public Popup<AskLifesPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"Losing/AskLifesPopup"};

    explicit AskLifesPopup(ICarViews& views)
        : Popup(views, kPrefab, PopupType::LIFES), choice_(*this), lives_(*this, views) {
        if (ISocialConnector* const connector = lives_.PlaceConnector()) {
            connector->OnFailed().Subscribe(Life(), [this] { ConnectFailed(); });
        }
        AnalyticsOf(Views()).AddLifePopupOpen();
    }

private:
    void OnPopupShown() override {
        lives_.Shown();
        const AskLifesPopupReferences& parts = Component();
        // With no friends to ask, it only tells how lives come back.
        if (!Services<PlayViewServices>().SocialService().IsAvailable() ||
            !Views().Popups().Social().HasLifeRequests()) {
            SetLockit(parts.title, "LivesPopup_Title");
            SetLockit(parts.description, "LivesPopup_Description");
            parts.okButton->GetNode().SetActive(true);
        }
        CloseOnClick(parts.close);
        CloseOnClick(parts.okButton);
        AddOnClickEvent(parts.sendButton, [this] {
            AnalyticsOf(Views()).FBRequestFriendsForLives(1, "add_lives", std::nullopt);
            // Nothing waits for a life here, so the dialog gets no callback, unlike in
            // NoLifesPopup.
            choice_.Choose([this] { Views().Popups().Social().ShowRequestAsk(); });
        });
    }

    void ConnectFailed() {
        AnalyticsOf(Views()).AddLifePopupFBFail();
        // The lambdas capture the popups object through this reference, and not `this`, so the
        // inner one can still open a new popup when this one is gone.
        const ICarPopups& popups = Views().Popups();
        choice_.Choose([&popups] { popups.Social().ShowFacebookFail([&popups] { popups.Losing().ShowAskLifes(); }); });
    }

    void OnPopupHidden() override {
        // Reported here and not in a click handler, so it covers each way of closing.
        AnalyticsOf(Views()).AddLifePopupClose();
        choice_.Hidden();
    }

    Choice choice_;
    LivesCounter lives_;
};

}  // namespace

// With 0 lives the no-lives popup opens with empty callbacks, which CallIfSet skips; with 3, say,
// the ask popup opens.
PopupPtr LosingPopups::ShowLifes() {
    return views_.Services<PlayViewServices>().LifeService().Lifes() != 0 ? ShowAskLifes() : ShowNoLifes({}, {});
}

PopupPtr LosingPopups::ShowAskLifes() {
    return views_.Popups().Manager().Create<AskLifesPopup>();
}

PopupPtr LosingPopups::ShowNoLifes(Callback onSuccess, Callback onFail) {
    return views_.Popups().Manager().Create<NoLifesPopup>(LifeRequest{views_, std::move(onSuccess), std::move(onFail)});
}

TemplateBindings LifesTemplates() {
    return {BindingOf<NoLifesPopup>(), BindingOf<AskLifesPopup>()};
}

}  // namespace Vantor
