/*
 * Runs the daily spin from opening the wheel to handing over its prize. ShowSpin picks the free or
 * the video wheel, and SpinPopup refreshes its buttons twice a second until a spin starts. The
 * pay, free and video paths each set spinState_ and then meet in StartSpin, which draws the prize,
 * grants it and turns the wheel. When the wheel has stopped the popup closes, and OnPopupHidden
 * decides by spinState_ what follows: the shop, the prize popup, a prompt or the caller's
 * callback. The prize popup only displays, since the grant is already done.
 */
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/screen_analytics.h"
#include "app/analytics/contracts/shop_analytics.h"
#include "app/assets/audio_service.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/content/reward_format_utils.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_spin_service.h"
#include "app/shop/contracts/shop_view_services.h"
#include "app/shop/views/shop_popups.h"
#include "app/shop/views/shop_templates.h"
#include "app/social/contracts/i_ios_prompt_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/bases/popup.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/contracts/i_sub_screens.h"
#include "shared/log.h"

namespace Vantor {

namespace {

constexpr Placement kPlacement = Placement::Spin;

/// One slot of the wheel.
struct SpinRewardView : References {
    Ref<Image> icon;
    Ref<Label> count;
    Ref<Label> info;

    void SetReward(const SpinReward& reward, const SpriteService& sprites, const ITranslationService& texts) const {
        // FillSlots may have switched this slot off on an earlier showing of the pooled wheel.
        GetNode().SetActive(true);
        icon->SetSprite(sprites.GetRewardIcon(reward.Type()));
        count->SetText(RewardFormatUtils::ToRewardText(reward, RewardWordsOf(texts)));
        // A single item shows no count; a quantity of 2 or more does.
        count->GetNode().SetActive(reward.quantity > 1);
        // A reward without an info key skips the translation, and its label is hidden below.
        info->SetText(reward.infoText.empty() ? std::string() : texts.Translate(reward.infoText));
        info->GetNode().SetActive(!reward.infoText.empty());
    }

    void Members(MemberVisitor& member) override {
        member("Icon", icon);
        member("Count", count);
        member("Info", info);
    }
};

/// The parts of DailySpin2.
struct SpinPopupReferences : PopupReferences {
    Ref<Label> freeText;
    Ref<Label> buyText;
    Ref<Label> freeButtonText;
    Ref<Label> payButtonText;
    Ref<Label> payButtonPriceText;
    Ref<Label> videoButtonText;
    Ref<Label> videoUnavailableButtonText;
    Ref<Label> timeText;
    Ref<Label> fetchingText;
    Ref<Label> cancelFetchText;
    Ref<Button> closeButton;
    Ref<Button> freeButton;
    Ref<Button> payButton;
    Ref<Button> videoButton;
    Ref<Button> cancelButton;
    Node videoUnavailableButton;
    Node adLoadingButton;
    Node wheel;
    std::vector<Ref<SpinRewardView>> rewardViews;
    // Full turns that StartSpin adds to the prize's angle, filled in by the binding. At 0 the
    // target angle is negative, -337.5 for the first slot.
    int rotationCount = 0;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("FreeText", freeText);
        member("BuyText", buyText);
        member("FreeButtonText", freeButtonText, "MainWindow/FreeButton/Text");
        member("PayButtonText", payButtonText, "MainWindow/PayButton/Text");
        member("PayButtonPriceText", payButtonPriceText, "MainWindow/PayButton/Price");
        member("VideoButtonText", videoButtonText, "MainWindow/VideoButton/Text");
        member("VideoUnavailableButtonText", videoUnavailableButtonText, "MainWindow/VideoUnavailableButton/Text");
        member("TimeText", timeText);
        member("FetchingText", fetchingText, "MainWindow/AdLoadingButton/Text");
        member("CancelFetchText", cancelFetchText, "MainWindow/CancelButton/Text");
        member("CloseButton", closeButton, "MainWindow/Close");
        member("FreeButton", freeButton);
        member("PayButton", payButton);
        member("VideoButton", videoButton);
        member("CancelButton", cancelButton);
        member("VideoUnavailableButton", videoUnavailableButton);
        member("AdLoadingButton", adLoadingButton);
        member("Wheel", wheel);
        // The pattern gathers the wheel's slots into one list, whose positions FillSlots matches
        // with the positions of the rewards.
        member("RewardViews", rewardViews, "MainWindow/Content/Wheel/Slot*");
        member("RotationCount", rotationCount);
    }
};

/// Which buttons and texts the wheel shows.
enum class SpinPopupState { None, Free, Pay, Unavailable, Fetching };

/// The daily spin's wheel: eight prizes, and a spin for free, for a video or for coins. The prize is granted as the
/// spin draws it, in the frame that takes the day's free spin or the coins, so that a kill while the wheel turns loses
/// neither; it is shown once the wheel has closed, and then the wheel opens again. The free wheel is the one of the
/// truly free spin; the other offers a video until the placement's cap is reached, and then coins.
class SpinPopup final : public Popup<SpinPopupReferences> {
public:
    // Decides which buttons are bound and shown, and together with the settings which wheel is
    // drawn from.
    enum class Kind { Video, Free };

    static constexpr PrefabType kPrefab{.prefab = "DailySpin2", .poolable = true};
    static constexpr int kIconsCount = 8;
    // Times kIconsCount this must stay a full circle: 8 * 45 = 360. StartSpin's angle relies on
    // it.
    static constexpr float kDegreesPerIcon = 45;
    static constexpr double kCancelButtonDelayMs = 5000;
    static constexpr double kRefreshMs = 500;

    /// The free popup's wheel is that of the truly free spin, where the game has one.
    static DailySpinWheelType WheelOf(const IApplicationServices& services, Kind kind) {
        // Kind::Free with trulyFreeSpin off still gets the RV wheel, as Kind::Video does in either
        // case. Being static, this lets ShowSpin look at a wheel before a popup exists.
        const bool trulyFree = services.SettingsService().GetParameters().trulyFreeSpin;
        return kind == Kind::Free && trulyFree ? DailySpinWheelType::FREE : DailySpinWheelType::RV;
    }

    SpinPopup(ICarViews& views, Kind kind, Callback onClose, bool returnToMapAfterRewardClaimed = false)
        : Popup(views, kPrefab, PopupType::SPIN),
          kind_(kind),
          onClose_(std::move(onClose)),
          returnToMapAfterRewardClaimed_(returnToMapAfterRewardClaimed),
          waiting_(Life()) {
        // The service learns the wheel type before it is told that the wheel is shown. The
        // matching OnHide and the return to the menu's music are in OnPopupHidden.
        ISpinService& spin = Services<ShopViewServices>().SpinService();
        spin.SetWheelType(WheelType());
        spin.OnShow();
        ApplicationServices().AudioService().MusicPlayer().Play(MusicType::Happy);
    }

    void Back() override {
        // While the wheel turns, Back does nothing; the end of the turn closes the popup.
        if (!duringSpin_) Close();
    }

private:
    ISpinService& Spin() const { return Services<ShopViewServices>().SpinService(); }
    IAdsService& Ads() const { return Services<ShopViewServices>().Ads(); }

    DailySpinWheelType WheelType() const { return WheelOf(ApplicationServices(), kind_); }

    void OnPopupShown() override {
        const SpinPopupReferences& parts = Component();
        AddOnClickEvent(parts.closeButton, [this] {
            if (!duringSpin_ && InteractionEnabled()) Close();
        });
        AddOnClickEvent(parts.payButton, [this] { SpinPay(); });
        // Only the buttons that ApplyState can show for this kind are bound here. The pay button
        // is bound for both, though the free kind never reaches the Pay state.
        if (kind_ == Kind::Video) {
            AddOnClickEvent(parts.videoButton, [this] { TryShowAd(); });
            AddOnClickEvent(parts.cancelButton, [this] { CancelFetching(); });
        } else {
            AddOnClickEvent(parts.freeButton, [this] { SpinFree(); });
        }
        // A pooled wheel may still stand where its last spin left it.
        parts.wheel.SetRotation(0);
        ApplicationServices().Rx().IntervalMilliseconds(UntilHidden(), [this](std::int64_t) { Refresh(); }, kRefreshMs);
        SetTexts(parts);
        FillSlots(parts);
        parts.cancelButton->GetNode().SetActive(false);
        // state_ starts as None, which GetState never returns, so this first call always applies a
        // state and the buttons don't wait for the interval.
        Refresh();
    }

    void SetTexts(const SpinPopupReferences& parts) const {
        parts.freeText->SetText(Translate("SpinPopup_Description"));
        parts.buyText->SetText(Translate("SpinPopup_DescriptionTime"));
        parts.payButtonText->SetText(Translate("SpinPopup_PayButton"));
        parts.payButtonPriceText->SetText(
            std::to_string(ApplicationServices().SettingsService().GetParameters().spinCost));
        parts.videoButtonText->SetText(Translate("SpinPopup_WatchVideo"));
        parts.videoUnavailableButtonText->SetText(Translate("SpinPopup_VideoUnavailable"));
        parts.cancelFetchText->SetText(Translate("SpinPopup_Cancel"));
        parts.fetchingText->SetText(Translate("SpinPopup_VideoLoading"));
        parts.freeButtonText->SetText(Translate("SpinPopup_FreeButton"));
    }

    // A wheel that the content leaves short shows its empty slots bare.
    void FillSlots(const SpinPopupReferences& parts) const {
        const std::vector<SpinReward> rewards = Spin().GetRewards(WheelType());
        // Bounded by the slots of the prefab, by kIconsCount and by the rewards. With 6 rewards
        // and 8 slots, slots 0 to 5 are filled and 6 and 7 are switched off.
        for (int i = 0; i < std::ssize(parts.rewardViews) && i < kIconsCount; ++i) {
            if (i < std::ssize(rewards)) {
                parts.rewardViews[i]->SetReward(rewards[i], ApplicationServices().SpriteFactoryService(),
                                                ApplicationServices().TranslationService());
            } else {
                parts.rewardViews[i]->GetNode().SetActive(false);
            }
        }
    }

    void Refresh() {
        UpdateState();
        Component().timeText->SetText(TimeLeft(Spin().GetTimeToRefill()));
    }

    // The order of the tests matters. A reached cap means Pay whatever the connection. Online, the
    // video button is offered even with no video loaded, as a tap then starts the wait. Offline,
    // only a video that can be shown already counts, and without one the state is Unavailable.
    SpinPopupState GetState() const {
        if (kind_ == Kind::Free) return SpinPopupState::Free;
        if (Ads().CapReached(kPlacement)) return SpinPopupState::Pay;
        if (ApplicationServices().App().InternetReachable())
            return isFetching_ ? SpinPopupState::Fetching : SpinPopupState::Free;
        return Ads().CanShow(kPlacement) ? SpinPopupState::Free : SpinPopupState::Unavailable;
    }

    void UpdateState() {
        const SpinPopupState state = GetState();
        // Once a spin or a video has begun, the half-second refresh must not bring back buttons
        // that were hidden or disabled for it. An unchanged state is skipped too, so the nodes are
        // touched only on a change.
        if (state == state_ || spinState_ != SpinState::Default) return;
        state_ = state;
        ApplyState();
    }

    void ApplyState() const {
        using enum SpinPopupState;
        const SpinPopupReferences& parts = Component();
        const bool exists = Ads().Exists(kPlacement);
        const bool isVideo = kind_ == Kind::Video;
        parts.payButton->GetNode().SetActive(state_ == Pay);
        // Without a placement for the spin the texts shift by one state: the description goes with
        // Pay and the time with Unavailable. With a placement, Free shows the description, and Pay
        // shows the time next to the pay button.
        parts.freeText->GetNode().SetActive(exists ? state_ == Free : state_ == Pay);
        const bool showTime = exists ? state_ == Pay : state_ == Unavailable;
        parts.buyText->GetNode().SetActive(showTime);
        parts.timeText->GetNode().SetActive(showTime);
        parts.videoButton->GetNode().SetActive(isVideo && state_ == Free);
        parts.adLoadingButton.SetActive(isVideo && state_ == Fetching);
        parts.videoUnavailableButton.SetActive(isVideo && state_ == Unavailable);
        parts.freeButton->GetNode().SetActive(!isVideo && state_ == Free);
        // This only ever hides the cancel button. Showing it is left to the delay in TryShowAd, so
        // entering Fetching does not bring it up at once.
        if (!isVideo || state_ != Fetching) parts.cancelButton->GetNode().SetActive(false);
    }

    // The coins are taken before the draw, and StartSpin needs spinState_ set because it passes it
    // to the service. Without enough coins the popup closes as NoCoins, which makes OnPopupHidden
    // open the shop.
    void SpinPay() {
        ISpinService& spin = Spin();
        if (spin.CanBuy()) {
            spin.Buy();
            spinState_ = SpinState::Pay;
            StartSpin();
            return;
        }
        spinState_ = SpinState::NoCoins;
        Close();
        // No reward is passed, because this attempt did not lead to a spin.
        ApplicationServices().AnalyticsService().Helper().Spin().PaidSpin(
            nullptr, ApplicationServices().SettingsService().GetParameters().spinCost);
    }

    void SpinFree() {
        spinState_ = SpinState::Free;
        // The claim is stamped in the same call that draws and grants the prize, so neither is
        // recorded without the other.
        ApplicationServices().GameStateService().GameState().stats.dailyFreeSpinClaimTimestamp =
            ApplicationServices().TimeService().Time();
        StartSpin();
    }

    // Plays a video that is ready, or else waits for one. During the wait the loading button shows
    // when online, and the cancel button follows after kCancelButtonDelayMs, that is 5 seconds.
    void TryShowAd() {
        if (Ads().CanShow(kPlacement)) return WatchAd();
        isFetching_ = true;
        UpdateState();
        // Drops the timer and the subscription of an earlier wait, so that two taps don't leave
        // two waits running.
        waiting_.Renew();
        ApplicationServices().Rx().DelayMilliseconds(
            waiting_, [this] { Component().cancelButton->GetNode().SetActive(true); }, kCancelButtonDelayMs);
        Ads().OnAdFetched().Subscribe(waiting_, [this](Placement placement) {
            // Videos fetched for other placements are ignored, and the wait goes on until one for
            // the spin can really be shown.
            if (placement != kPlacement || !Ads().CanShow(kPlacement)) return;
            // Ends the wait before the video starts, or the delayed cancel button could still
            // appear during it.
            StopWaiting();
            if (IsShown() && !IsClosing()) WatchAd();
        });
    }

    // Renewing the lifetime ends both the cancel button's timer and the fetch subscription. It
    // leaves the buttons as they are, so a caller that stays on the wheel has to update the state
    // itself.
    void StopWaiting() {
        waiting_.Renew();
        isFetching_ = false;
    }

    void CancelFetching() {
        StopWaiting();
        UpdateState();
    }

    void WatchAd() {
        // Any value but Default holds UpdateState back while the video runs.
        spinState_ = SpinState::Ads;
        DisableButtons();
        Spin().WatchAd(UntilHidden(), [this](const AdResult& result) {
            if (result.status == AdStatus::Completed) return StartSpin();
            // Has to be Default again before UpdateState, which would otherwise return early and
            // leave the loading button of a finished wait on screen. An unfinished video costs the
            // player nothing and can be tried again.
            spinState_ = SpinState::Default;
            UpdateState();
            EnableButtons();
        });
    }

    // Where the three ways to a spin meet. Callers set spinState_ first, since the draw takes it
    // and OnPopupHidden reads it later.
    void StartSpin() {
        const SpinPopupReferences& parts = Component();
        // Set before anything else, so that neither Back nor the close button can end the popup
        // during the turn.
        duringSpin_ = true;
        DisableButtons();
        parts.freeButton->GetNode().SetActive(false);
        parts.payButton->GetNode().SetActive(false);
        // The draw comes first because it sets the reward that the next line dereferences. The
        // index is the prize's slot on the wheel, counted from 0.
        const int index = Spin().Spin(spinState_);
        GrantSpinReward(*Spin().Reward());
        // Whole turns, less what is missing to the middle of the slot. With 5 turns and index 3
        // that is 1800 - (360 - 22.5 - 135) = 1597.5, or 4 turns and 157.5 degrees. The half slot
        // of 22.5 makes the wheel stop in the middle of a slot and not on an edge.
        const float degrees = static_cast<float>(parts.rotationCount) * 360 -
                              (360 - kDegreesPerIcon / 2 - kDegreesPerIcon * static_cast<float>(index));
        ApplicationServices().AudioService().Play("daily_spin_spin", AudioPlayMode::OneShot, 1);
        ApplicationServices().TweenService().SpinWheel(UntilHidden(), parts.wheel, degrees).OnComplete([this] {
            ApplicationServices().AudioService().Play("daily_spin_win", AudioPlayMode::OneShot, 1);
            // Cleared before closing, as the turn is over and the guard has done its work.
            duringSpin_ = false;
            Close();
        });
    }

    // Chooses the one thing that follows the wheel. NoCoins leads to the shop page and does not
    // call onClose_. A spin leads to its prize, which carries onClose_ on. A wheel closed without
    // a spin shows the prompt or calls onClose_ directly.
    void OnPopupHidden() override {
        StopWaiting();
        ICarViews& views = Views();
        ISpinService& spin = Spin();
        const SpinReward* reward = spin.Reward();
        if (spinState_ == SpinState::NoCoins) {
            // The purchase source is set before the shop page opens, so that it is in place for
            // whatever is bought there.
            ApplicationServices().AnalyticsService().Helper().PurchaseSource().SetSpin();
            views.Screens().MenuScreen().ShowSubScreen(SubScreenType::Shop);
        } else if (spinState_ != SpinState::Default && reward != nullptr) {
            ProcessSpinReward(*reward);
        } else if (spin.UsedFreeSpin() && Services<ShopViewServices>().IosPromptService().CanShowSpinPrompt()) {
            // The prompt receives onClose_, so it is not called here as well.
            Services<ShopViewServices>().IosPromptService().ShowSpinPrompt(views.Life(), onClose_);
        } else {
            CallIfSet(onClose_);
        }
        // Comes after the branches above because they still read the service's reward through a
        // pointer.
        spin.OnHide(spinState_);
        ApplicationServices().AudioService().MusicPlayer().Play(MusicType::Menu);
    }

    void GrantSpinReward(const SpinReward& reward) {
        Services<ShopViewServices>().RewardService().AddItem(reward.Type(), reward.quantity);
        ApplicationServices().AnalyticsService().Helper().AddItem(reward.Type(), "map", "daily_spin");
    }

    /// Shows the prize that the spin granted, and then opens the wheel again, or goes back to the map for the
    /// tutorial's spin.
    void ProcessSpinReward(const SpinReward& reward) {
        ICarViews& views = Views();
        // The callback runs when the prize popup is hidden, after this popup has gone. It
        // therefore captures the views and a copy of onClose_, not this. Passing onClose on to the
        // next wheel means the caller hears back only when a wheel is closed without a spin.
        Callback next = returnToMapAfterRewardClaimed_
                            ? onClose_
                            : Callback([&views, onClose = onClose_] { views.Popups().Shop().ShowSpin(onClose); });
        views.Popups().Shop().ShowSpinReward(reward, std::move(next));
    }

    Kind kind_;
    Callback onClose_;
    bool returnToMapAfterRewardClaimed_;
    // How the current spin is paid for, Default while there is none. It holds back UpdateState,
    // goes to the service with the draw and picks what follows in OnPopupHidden.
    SpinState spinState_ = SpinState::Default;
    // What the buttons show at the moment. It is apart from spinState_, although both enums have a
    // Free and a Pay.
    SpinPopupState state_ = SpinPopupState::None;
    // True from the start of the turn until the wheel stops; it blocks closing.
    bool duringSpin_ = false;
    // Turns the online Free state into Fetching while a video is awaited.
    bool isFetching_ = false;
    Lifetime waiting_;  ///< the wait for a video and its cancel button
};

struct SpinRewardPopupReferences : PopupReferences {
    Ref<Button> okButton;
    Ref<Label> yourText;
    Ref<Label> rewardText;
    Ref<Label> okButtonText;
    Ref<Label> description;
    Ref<Image> bonusIcon;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("OkButton", okButton);
        member("YourText", yourText);
        member("RewardText", rewardText);
        member("OkButtonText", okButtonText, "MainWindow/OkButton/Text");
        member("Description", description);
        member("BonusIcon", bonusIcon);
    }
};

/// The wheel's prize, which the wheel has granted already.
class SpinRewardPopup final : public Popup<SpinRewardPopupReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "YourReward", .poolable = true};

    SpinRewardPopup(ICarViews& views, const SpinReward& reward, Callback onClose)
        : Popup(views, kPrefab, PopupType::SPIN), reward_(reward), onClose_(std::move(onClose)) {}

private:
    void OnPopupShown() override {
        using enum RewardType;
        const SpinRewardPopupReferences& parts = Component();
        CloseOnClick(parts.okButton);
        parts.yourText->SetText(Translate("RewardPopup_TitleYour"));
        parts.rewardText->SetText(Translate("RewardPopup_TitleReward"));
        parts.okButtonText->SetText(Translate("RewardPopup_Button"));
        const RewardType type = reward_.Type();
        const bool isJackpot = type == JACKPOT || type == SMALL_JACKPOT || type == MEDIUM_JACKPOT;
        // The three jackpot types show only their icon; other rewards also get their text, with
        // the amount formatted as on the wheel.
        parts.description->SetText(isJackpot ? std::string()
                                             : RewardFormatUtils::ToRewardText(
                                                   reward_, RewardWordsOf(ApplicationServices().TranslationService())));
        parts.bonusIcon->SetSprite(ApplicationServices().SpriteFactoryService().GetRewardIcon(type));
    }
    // Carries the flow on: the callback given by the wheel opens it again or returns to the map.
    void OnPopupHidden() override { CallIfSet(onClose_); }

    SpinReward reward_;
    Callback onClose_;
};

struct SpinNotificationPopupReferences : PopupReferences {
    Ref<Label> laterText;
    Ref<Label> yesText;
    Ref<Label> description;
    Ref<Button> later;
    Ref<Button> yes;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("LaterText", laterText, "MainWindow/NoButton/Text");
        member("YesText", yesText, "MainWindow/YesButton/Text");
        member("Description", description, "MainWindow/Content/Description");
        member("Later", later, "MainWindow/NoButton");
        member("Yes", yes, "MainWindow/YesButton");
    }
};

/// Asks whether the player wants to hear when the next free spin is there.
class SpinNotificationPopup final : public Popup<SpinNotificationPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"DailySpin_SendingNotificationsPopup"};

    SpinNotificationPopup(ICarViews& views, std::function<void(bool)> onClose)
        : Popup(views, kPrefab, PopupType::SPIN_NOTIFICATION), onClose_(std::move(onClose)) {}

    void Back() override {
        // Ignores Back while the popup does not take input, as otherwise it could close a popup
        // that is still moving.
        if (!InteractionEnabled()) return;
        accepted_ = false;
        Close();
    }

private:
    void OnPopupShown() override {
        const SpinNotificationPopupReferences& parts = Component();
        parts.description->SetText(Translate("iosPushPopup_Description"));
        parts.yesText->SetText(Translate("iosPushPopup_Yes"));
        parts.laterText->SetText(Translate("iosPushPopup_Later"));
        AddOnClickEvent(parts.yes, [this] {
            accepted_ = true;
            Close();
        });
        AddOnClickEvent(parts.later, [this] {
            accepted_ = false;
            Close();
        });
    }
    void OnPopupHidden() override {
        // The answer is reported only once the popup is hidden, so a popup opened by the callback
        // does not meet this one.
        if (onClose_) onClose_(accepted_);
    }

    std::function<void(bool)> onClose_;
    // Starts as false, so closing without pressing yes counts as a no.
    bool accepted_ = false;
};

}  // namespace

TemplateBindings SpinPopupTemplates() {
    return {BindingOf<SpinPopup>(), BindingOf<SpinRewardPopup>(), BindingOf<SpinNotificationPopup>()};
}

// The free wheel while its spin is due, and the video wheel otherwise.
PopupPtr ShopPopups::ShowSpin(Callback onClose) {
    const IApplicationServices& services = views_.ApplicationServices();
    ISpinService& spin = views_.Services<ShopViewServices>().SpinService();
    // Zero and negative times both count as due, in line with the map icon, which treats an
    // overdue refill as 0.
    const bool freeSpinDue = services.SettingsService().GetParameters().trulyFreeSpin && spin.GetTimeToRefill() < 1;
    const auto kind = freeSpinDue ? SpinPopup::Kind::Free : SpinPopup::Kind::Video;
    // Content that gives the wheel no row leaves nothing to land on.
    if (spin.GetRewards(SpinPopup::WheelOf(services, kind)).empty()) {
        Log::Warning("The daily spin's wheel has no rewards");
        return nullptr;
    }
    return views_.Popups().Manager().Create<SpinPopup>(kind, std::move(onClose));
}

PopupPtr ShopPopups::ShowTutorialFreeSpin(Callback onClose) {
    // Always the free kind, whatever the refill time. The last argument makes the prize popup end
    // in onClose and not in another wheel.
    return views_.Popups().Manager().Create<SpinPopup>(SpinPopup::Kind::Free, std::move(onClose), true);
}

PopupPtr ShopPopups::ShowSpinReward(const SpinReward& reward, Callback onClose) {
    return views_.Popups().Manager().Create<SpinRewardPopup>(reward, std::move(onClose));
}

PopupPtr ShopPopups::ShowSpinNotification(std::function<void(bool)> onClose) {
    return views_.Popups().Manager().Create<SpinNotificationPopup>(std::move(onClose));
}

}  // namespace Vantor
