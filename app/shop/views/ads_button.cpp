/*
 * Drives the button that plays a placement's video, and the widgets object that makes such buttons
 * and shows interstitials. UpdateState, run on showing and then once a second, picks the face. A
 * tap on the active face goes to Watch, which shows the ad at once or waits for a fetch, and Ended
 * raises the event for the outcome. isFetching_ ties the two together: while it is set,
 * UpdateState prefers the loading face to the active one, until CancelFetching clears it.
 */
#include <array>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/shop_analytics.h"
#include "app/foundation/contracts/i_application.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_shop_widgets.h"
#include "app/shop/contracts/shop_view_services.h"
#include "app/shop/views/shop_templates.h"
#include "app/ui/bases/views.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

/// The parts of Shop/AdsButton: one button per face.
struct AdsButtonReferences : ViewReferences {
    Ref<Label> adAvailableText;
    Ref<Label> adThrobberText;
    Ref<Label> noInternetText;
    Ref<Label> adUnavailableText;
    Ref<Button> adAvailableButton;
    Ref<Button> adThrobberButton;
    Ref<Button> noInternetButton;
    Ref<Button> adUnavailableButton;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("AdAvailableText", adAvailableText, "Ready/Text");
        member("AdThrobberText", adThrobberText, "Loading/Text");
        member("NoInternetText", noInternetText, "Offline/Text");
        member("AdUnavailableText", adUnavailableText, "NoAd/Text");
        member("AdAvailableButton", adAvailableButton, "Ready");
        member("AdThrobberButton", adThrobberButton, "Loading");
        member("NoInternetButton", noInternetButton, "Offline");
        member("AdUnavailableButton", adUnavailableButton, "NoAd");
    }
};

/// The faces, in the order of the buttons.
enum class AdsButtonState { Active, Throbber, NoInternet, NoAd };

/// Offers its placement's video. It looks at the ads service once a second to choose its face, waits for an ad to
/// load when tapped before one has, and tells its host how the video ended. It takes its own template inside the
/// place that its host keeps for it.
class AdsButton final : public View<AdsButtonReferences, IAdsButton> {
public:
    static constexpr PrefabType kPrefab{"Shop/AdsButton"};
    static constexpr float kUpdateStatePeriodInSeconds = 1;

    AdsButton(ICarViews& views, AdsButtonOptions options) : View(views), options_(std::move(options)) {}

    bool IsActive() const override { return activeId_ == AdsButtonState::Active; }
    bool IsThrobber() const override { return activeId_ == AdsButtonState::Throbber; }
    bool IsNoAd() const override { return activeId_ == AdsButtonState::NoAd; }
    void UpdateState() override;
    void CancelFetching() override;
    void InvokeClick() override { Click(CurrentStateButton()); }

    Event<>& OnClick() override { return onClick_; }
    Event<>& OnChangedState() override { return onChangedState_; }
    Event<>& OnWatch() override { return onWatch_; }
    Event<>& OnCompleted() override { return onCompleted_; }
    Event<>& OnSkipped() override { return onSkipped_; }
    Event<>& OnFailed() override { return onFailed_; }
    Event<>& CantWatch() override { return cantWatch_; }

private:
    void HandleGetGameObject() override { GetPrefab(kPrefab, {}, Go()); }
    void OnShow() override;
    void OnHidden() override;

    // Indexes by the enum's value, so OnShow has to fill stateButtons_ in the order of the faces;
    // before that the slots are empty.
    const Ref<Button>& CurrentStateButton() const { return stateButtons_[static_cast<int>(activeId_)]; }
    IAdsService& Ads() const { return Services<ShopViewServices>().Ads(); }
    IAdsAnalytics& Analytics() const { return ApplicationServices().AnalyticsService().Helper().Ads(); }
    // A view name marks the losing flow, whose video events carry that name.
    bool IsLosingFlow() const { return !options_.viewName.empty(); }

    void Reset() const;
    void Switch(AdsButtonState state);
    void OfflineCheck();
    void NoAdSwitch();
    void SetStateNone();
    void Watch();
    void ShowAd();
    void Ended(const AdResult& result);
    void WatchAnalytics() const;
    void VideoIsReadyAnalytics() const;

    AdsButtonOptions options_;
    std::array<Ref<Button>, 4> stateButtons_;
    AdsButtonState activeId_ = AdsButtonState::Active;
    bool isFetching_ = false;
    // Holds the wait for a fetched ad; renewing it drops the subscription.
    Lifetime fetching_;
    Event<> onClick_, onChangedState_, onWatch_, onCompleted_, onSkipped_, onFailed_, cantWatch_;
};

void AdsButton::OnShow() {
    const AdsButtonReferences& parts = Component();
    stateButtons_ = {parts.adAvailableButton, parts.adThrobberButton, parts.noInternetButton,
                     parts.adUnavailableButton};
    // All are hidden first, and Reset then shows the one that activeId_ names, which is kept from
    // the last showing.
    for (const Ref<Button>& button : stateButtons_) button->GetNode().SetActive(false);
    AddOnClickEvent(parts.adAvailableButton, [this] { Watch(); });
    AddOnClickEvent(parts.adThrobberButton, [this] { onClick_.Invoke(); });
    AddOnClickEvent(parts.noInternetButton, [this] {
        if (options_.noInternet) options_.noInternet();
    });
    AddOnClickEvent(parts.adUnavailableButton, [this] { onClick_.Invoke(); });
    for (const Ref<Label>& label : {parts.adAvailableText, parts.adThrobberText, parts.noInternetText}) {
        SetLockit(label, options_.lockit);
    }
    SetLockit(parts.adUnavailableText, "Ads_VideoUnavailable");
    Reset();
    UpdateState();
    ApplicationServices().Rx().Interval(
        UntilHidden(), [this](std::int64_t) { UpdateState(); }, kUpdateStatePeriodInSeconds);
}

void AdsButton::OnHidden() {
    // The slot is still empty if OnShow has not run.
    if (const Ref<Button>& button = CurrentStateButton()) button->GetNode().SetActive(false);
    CancelFetching();
}

// Brings back what SetStateNone hid, the widget and its current face. Switch calls it even when
// the face stays the same.
void AdsButton::Reset() const {
    if (!Go().ActiveSelf()) Go().SetActive(true);
    if (!CurrentStateButton()->GetNode().ActiveSelf()) CurrentStateButton()->GetNode().SetActive(true);
}

void AdsButton::UpdateState() {
    if (!IsShown()) return;
    using enum AdsButtonState;
    // The first match wins: a lost connection outranks a missing ad, and a missing ad outranks a
    // running fetch. NoAdSwitch leaves isFetching_ set, so the loading face returns when the
    // placement is active again.
    const AdsButtonState next = !ApplicationServices().App().InternetReachable() ? NoInternet
                                : !Ads().IsActive(options_.placement)            ? NoAd
                                : isFetching_                                    ? Throbber
                                                                                 : Active;
    // Offline, an ad that has loaded meanwhile is offered all the same.
    if (next == activeId_ && next != NoInternet) return;
    switch (next) {
        case Active:
            // Ahead of Switch, because the report looks at the face that is being left.
            VideoIsReadyAnalytics();
            Switch(Active);
            break;
        case Throbber:
            Switch(Throbber);
            isFetching_ = true;
            break;
        case NoInternet: OfflineCheck(); break;
        case NoAd: NoAdSwitch(); break;
    }
}

void AdsButton::Switch(AdsButtonState state) {
    Reset();
    // Staying on a face raises no change event and leaves disabled buttons as they are.
    if (activeId_ == state) return;
    CurrentStateButton()->GetNode().SetActive(false);
    activeId_ = state;
    CurrentStateButton()->GetNode().SetActive(true);
    EnableButtons();
    onChangedState_.Invoke();
}

// A loaded ad can still be shown offline.
void AdsButton::OfflineCheck() {
    if (Ads().IsReady(options_.placement) && Ads().Exists(options_.placement)) {
        VideoIsReadyAnalytics();
        Switch(AdsButtonState::Active);
    } else if (!Ads().IsActive(options_.placement)) {
        NoAdSwitch();
    } else {
        Switch(AdsButtonState::NoInternet);
        // Ends the wait, so that an ad fetched later does not start by itself; the player has to
        // tap again.
        CancelFetching();
    }
}

void AdsButton::NoAdSwitch() {
    Switch(AdsButtonState::NoAd);
    Analytics().AdEvent("button_disabled", Ads().IsReady(options_.placement), options_.placement);
    // activeId_ stays NoAd, so while online later updates return early and the widget stays hidden
    // until another face is due.
    if (options_.hideIfNotAvailable) SetStateNone();
}

void AdsButton::SetStateNone() {
    for (const Ref<Button>& button : stateButtons_) button->GetNode().SetActive(false);
    Go().SetActive(false);
    EnableButtons();
}

void AdsButton::CancelFetching() {
    isFetching_ = false;
    fetching_.Renew();
}

void AdsButton::Watch() {
    // A refusal raises CantWatch alone; neither OnClick nor the analytics see the tap.
    if (options_.canWatch && !options_.canWatch()) return cantWatch_.Invoke();
    onClick_.Invoke();
    WatchAnalytics();
    Switch(AdsButtonState::Throbber);
    // Set so that the update once a second keeps the loading face during the wait and the video.
    isFetching_ = true;
    // Has to follow Switch, which enables the buttons again when the face changes.
    DisableButtons();
    if (Ads().IsActive(options_.placement) && Ads().IsReady(options_.placement)) return ShowAd();
    Ads().OnAdFetched().Subscribe(fetching_, [this](Placement fetched) {
        if (fetched != options_.placement) return;
        // Dropped before showing, so that a later fetch for the same placement does not start a
        // second video.
        fetching_.Renew();
        ShowAd();
    });
}

void AdsButton::ShowAd() {
    // Tied to the widget's own life and not to fetching_, which CancelFetching renews, for example
    // when the button hides while the video runs.
    Ads().Show(Life(), options_.placement, [this](const AdResult& result) { Ended(result); }, {});
}

// A skipped or failed video hands the button back at once, so that it never stays on its loading face.
void AdsButton::Ended(const AdResult& result) {
    onWatch_.Invoke();
    UpdateState();
    switch (result.status) {
        case AdStatus::Skipped:
            Analytics().AdEvent(options_.placement, AdEventState::skipped);
            onSkipped_.Invoke();
            break;
        case AdStatus::Completed:
            onCompleted_.Invoke();
            Analytics().AdEvent(options_.placement, AdEventState::finished);
            // Leaves isFetching_ set, so UpdateState goes on choosing the loading face over the
            // active one until the fetch is cancelled, by the host or by hiding the button.
            return;
        // Any other status counts as a failure, which raises its event but sends no analytics
        // here.
        default: onFailed_.Invoke(); break;
    }
    // Cleared first, since UpdateState would otherwise choose the loading face again.
    CancelFetching();
    UpdateState();
}

void AdsButton::WatchAnalytics() const {
    // The losing flow replaces only the tap's event; the placement's started event goes out in
    // both cases.
    if (IsLosingFlow()) {
        Analytics().LosingFlowAdEvent("watch_video", options_.viewName);
    } else {
        Analytics().AdEvent("watch_video", Ads().IsReady(options_.placement), options_.placement);
    }
    Analytics().AdEvent(options_.placement, AdEventState::started);
}

void AdsButton::VideoIsReadyAnalytics() const {
    if (IsLosingFlow()) return Analytics().LosingFlowAdEvent("video_ready", options_.viewName);
    // Outside the losing flow, this is reported only when the offline or the no-ad face gives way.
    // Going from the loading face back to the active one sends nothing.
    if (activeId_ == AdsButtonState::NoInternet || activeId_ == AdsButtonState::NoAd) {
        Analytics().AdEvent("video_ready", Ads().IsReady(options_.placement), options_.placement);
    }
}

InterstitialType InterstitialTypeOf(Placement placement) {
    switch (placement) {
        case Placement::SplashScreen: return InterstitialType::non_rewarded_splash;
        case Placement::LostGame: return InterstitialType::non_rewarded_level_lost;
        // Every other placement is reported as a won level.
        default: return InterstitialType::non_rewarded_level_won;
    }
}

class AdsWidgets final : public IAdsWidgets {
public:
    explicit AdsWidgets(ICarViews& views) : views_(views) {}

    std::shared_ptr<IAdsButton> MakeAdsButton(AdsButtonOptions options) override {
        return std::make_shared<AdsButton>(views_, std::move(options));
    }

    void ShowInterstitial(LifetimeRef lifetime, Placement placement, Callback onComplete) override {
        IAdsAnalytics& analytics = views_.ApplicationServices().AnalyticsService().Helper().Ads();
        const InterstitialType type = InterstitialTypeOf(placement);
        // Sent ahead of the request, so an attempt counts even when no ad is shown.
        analytics.InterstitialEvent(placement, type, "video_request_attempt");
        // onComplete runs whatever the status, so the caller's flow goes on after a skipped or
        // failed ad too. The first callback reports the end, the last one the start.
        views_.Services<ShopViewServices>().Ads().Show(
            std::move(lifetime), placement,
            [&analytics, placement, type, onComplete](const AdResult& result) {
                analytics.OnAdShown(placement, result.status, type);
                if (onComplete) onComplete();
            },
            [&analytics, placement] { analytics.AdEvent(placement, AdEventState::started); });
    }

private:
    ICarViews& views_;
};

}  // namespace

TemplateBindings AdsButtonTemplates() {
    return {BindingOf<AdsButton>()};
}

void OfferVideos(ICarViews& views) {
    // Hosts get their buttons through IAdsWidgets; PresentAds sets the presenter that shows the
    // simulated ads.
    views.Create<IAdsWidgets, AdsWidgets>(views);
    PresentAds(views);
}

}  // namespace Vantor
