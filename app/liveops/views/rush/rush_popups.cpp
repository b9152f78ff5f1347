/*
 * Builds the reward rush's intro, its rules and the notice that an event has ended, and gives
 * LiveOpsPopups the methods that create them. Each popup fills its labels and wires its buttons in
 * OnPopupShown and leaves what follows to OnPopupHidden, so the next screen or the caller's
 * callback starts once the popup has gone. The intro remembers in a field how it was closed and
 * picks the next step from it. The rules close by themselves when the running rush changes or
 * expires.
 */
#include <memory>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/views/reward_slots.h"
#include "app/foundation/rx_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/liveops/contracts/i_reward_rush_tutorial_service.h"
#include "app/liveops/contracts/i_win_streak_event.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/live_ops_popups.h"
#include "app/liveops/views/map_icons.h"
#include "app/liveops/views/rush/rush_templates.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/bases/popup.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_events_screens.h"
#include "engine/animation/animator.h"

namespace Vantor {

namespace {

/// The dimming of the events' own popups, which they draw on the screens' overlay.
constexpr Color kEventDimming{0.1372F, 0.0745F, 0.1686F, 0.9F};

IRewardRushAnalytics& RushAnalytics(IApplicationServices& services) {
    return services.AnalyticsService().Helper().TempEvents().RewardRush();
}

// The general event log, filed under the reward rush's name; the intro's buttons report here, and
// the go button also reports to the rush's own analytics.
void ReportEvent(IApplicationServices& services, LiveOpsEvent event) {
    services.AnalyticsService().Helper().TempEvents().Event(event, LiveOpsName::reward_rush);
}

struct RewardRushIntroPopupReferences : CommonPopupReferences {
    Ref<Label> okButtonText;
    Ref<Label> time;
    Ref<Button> okButton;

    // The label sits inside the button, so it is bound by a path instead of by its own name.
    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("OkButtonText", okButtonText, "OkButton/Text");
        member("Time", time);
        member("OkButton", okButton);
    }
};

/// Tells of a running reward rush and leads to its screen. While the first-time tutorial holds reward rushes back, it
/// has no way out but the event.
class RewardRushIntroPopup final : public Popup<RewardRushIntroPopupReferences> {
public:
    static constexpr PrefabType kPrefab{.poolable = false, .dynamic = DefaultGraphicType::RewardRush};

    // Back leaves the player where they were. Start and StartAnyway both open the rush's screen
    // and differ in the source they hand it: PlayIntro for the first, CloseIntro for the second.
    enum class RewardRushIntroState { Back, Start, StartAnyway };

    RewardRushIntroPopup(ICarViews& views, std::string_view prefab)
        : Popup(views, kPrefab, PopupType::REWARD_RUSH, prefab),
          rush_(views.Services<LiveOpsViewServices>().LiveOps().RewardRush()) {
        // Keeps the countdown running; OnPopupShown writes the first value itself, so the label
        // does not wait for the next tick.
        views.LiveOps().RewardRush().OnTimeChanged().Subscribe(
            Life(), [this](std::int64_t left) { Component().time->SetText(TimeLeft(left)); });
    }

    Color BlendColor() const override { return kEventDimming; }
    // Its back key leads to the event, as the button does.

private:
    void OnPopupShown() override {
        const RewardRushIntroPopupReferences& parts = Component();
        AddOnClickEvent(parts.okButton, [this] { StartEvent(); });
        AddOnClickEvent(parts.close, [this] { OnCloseClick(); });
        const RewardRushModel& model = rush_.Entity().Model();
        SetLockit(parts.title, model.name);
        SetLockit(parts.description, model.description);
        SetLockit(parts.okButtonText, "Event_ButtonCollectRewards");
        parts.time->SetText(TimeLeft(Views().LiveOps().RewardRush().RemainingTime()));
        RushAnalytics(ApplicationServices()).IntroShown();
        // The close button is hidden when both hold: the rush is not fully unlocked and the
        // tutorial service blocks it. With the state at Full the button shows whatever the
        // tutorial service would say, as it is then not asked.
        const bool unlocked = ApplicationServices().UnlockService().RewardRush().State() == UnlockState::Full;
        parts.close->GetNode().SetActive(
            unlocked || !Services<LiveOpsViewServices>().RewardRushTutorial().ShouldBlockRewardRushes());
    }

    void StartEvent() {
        ReportEvent(ApplicationServices(), LiveOpsEvent::play_event);
        RushAnalytics(ApplicationServices()).GoButtonClicked();
        GoToEvent(RewardRushIntroState::Start);
    }

    // Closing really leaves the event alone when the gatekeeper's eventPopupClose is on. With it
    // off, the close button opens the rush's screen too, with CloseIntro as the source.
    void OnCloseClick() {
        ReportEvent(ApplicationServices(), LiveOpsEvent::close_intro);
        if (!ApplicationServices().SettingsService().GetGatekeeper().eventPopupClose)
            return GoToEvent(RewardRushIntroState::StartAnyway);
        // Must come before Close: the field starts as Start, and OnPopupHidden would otherwise
        // open the rush's screen.
        closeState_ = RewardRushIntroState::Back;
        Close();
    }

    // The state is stored before closing because OnPopupHidden reads it to choose the screen's
    // source.
    void GoToEvent(RewardRushIntroState state) {
        closeState_ = state;
        CloseWith("showEvent");
    }

    // The screen is opened from here, after the intro has gone. RewardRushTutorial listens for the
    // same hiding and waits one more frame before it takes the lack of a screen for the end of its
    // run, so a delay added here could end the tutorial early.
    void OnPopupHidden() override {
        switch (closeState_) {
            case RewardRushIntroState::Back: break;
            case RewardRushIntroState::Start:
                Views().Screens().Events().ShowRewardRush(LiveOpsShowSource::PlayIntro);
                break;
            case RewardRushIntroState::StartAnyway:
                Views().Screens().Events().ShowRewardRush(LiveOpsShowSource::CloseIntro);
                break;
        }
    }

    IRewardRush& rush_;
    // Starts as Start, so a close that passes through neither button's handler still leads to the
    // event, reported as PlayIntro.
    RewardRushIntroState closeState_ = RewardRushIntroState::Start;
};

struct RewardRushHowToPlayReferences : PopupReferences {
    Ref<Button> close;
    Ref<Button> tapToContinueButton;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Close", close);
        member("TapToContinueButton", tapToContinueButton);
    }
};

/// The rules of the reward rush. Its buttons wake once it has come in; the tap to continue plays it out.
class RewardRushHowToPlayPopup final : public Popup<RewardRushHowToPlayReferences> {
public:
    static constexpr PrefabType kPrefab{"RewardRush/RewardRushHowToPlayPopup"};

    // Either callback may be empty. A change or expiry of the rush closes the popup through the
    // normal path, so `onHidden` still runs; the tutorial relies on that, since its rules step
    // completes in this callback.
    RewardRushHowToPlayPopup(ICarViews& views, Callback onShown, Callback onHidden)
        : Popup(views, kPrefab, PopupType::REWARD_RUSH), onShown_(std::move(onShown)), onHidden_(std::move(onHidden)) {
        ILiveOpManager<RewardRushModel>& manager =
            views.Services<LiveOpsViewServices>().LiveOps().RewardRush().Manager();
        manager.OnChanged().Subscribe(Life(), [this](const LiveOpEntity<RewardRushModel>&) { Close(); });
        manager.OnExpired().Subscribe(Life(), [this](const LiveOpEntity<RewardRushModel>&) { Close(); });
    }

    Color BlendColor() const override { return kEventDimming; }
    void Show() override {
        Popup::Show();
        // The popup may already be closing or hidden when the base call returns; its buttons are
        // then left as they are and no wake-up is scheduled.
        if (IsClosing() || !IsShown()) return;
        // The wake-up is tied to UntilHidden, so a popup that goes before the clip ends does not
        // get its buttons enabled afterwards.
        DisableButtons();
        // The buttons wake as the show-in ends.
        ApplicationServices().Rx().Delay(UntilHidden(), [this] { EnableButtons(); }, ShowInSeconds());
    }

private:
    // The wait follows the clip's own length: a clip of 0.5 seconds keeps the buttons off for 0.5
    // seconds. Without an animator or a clip of that name the wait is 0.
    float ShowInSeconds() const {
        const Ref<Animator> animator = Go().Get<Animator>();
        const Clip* const clip = animator ? animator->FindClip("HowToPlayShowIn") : nullptr;
        return clip != nullptr ? clip->length : 0;
    }

    void OnPopupShown() override {
        // This button and the tap to continue close the popup in the same way; the analytics call
        // is what tells them apart.
        AddOnClickEvent(Component().close, [this] {
            Close();
            RushAnalytics(ApplicationServices()).HowToPlayXButtonClicked();
        });
        AddOnClickEvent(Component().tapToContinueButton, [this] { TapToContinue(); });
        CallIfSet(onShown_);
        RushAnalytics(ApplicationServices()).RulesDisplayed();
    }

    void TapToContinue() {
        Close();
        RushAnalytics(ApplicationServices()).TapToContinueClicked();
    }

    // Runs however the popup was closed: by either button, or by the rush changing or expiring.
    void OnPopupHidden() override { CallIfSet(onHidden_); }

    Callback onShown_;
    Callback onHidden_;
};

struct LiveOpsEndReferences : PopupReferences {
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> buttonTitle;
    Ref<Button> continueButton;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Title", title);
        member("Description", description);
        member("ButtonTitle", buttonTitle, "ContinueButton/Text");
        member("ContinueButton", continueButton);
    }
};

/// The event that the player was looking at or playing has ended.
class LiveOpsEndPopup final : public Popup<LiveOpsEndReferences> {
public:
    static constexpr PrefabType kPrefab{"Events/LiveOpsEndPopup", true};

    LiveOpsEndPopup(ICarViews& views, Callback onClose)
        : Popup(views, kPrefab, PopupType::LIVE_OPS_END), onClose_(std::move(onClose)) {}

private:
    // The texts are fixed keys and nothing is read from an event, so the notice does not depend on
    // the ended event's data.
    void OnPopupShown() override {
        SetLockit(Component().description, "Event_TimeOut_Description");
        SetLockit(Component().title, "Event_TimeOut_Title");
        SetLockit(Component().buttonTitle, "Event_TimeOut_Btn");
        CloseOnClick(Component().continueButton);
    }
    void OnPopupHidden() override { CallIfSet(onClose_); }

    Callback onClose_;
};

}  // namespace

// Returns null when there is no current rush, so callers must check the result. Otherwise the
// model's `prefab` chooses the intro's look.
PopupPtr LiveOpsPopups::ShowRewardRushIntro() {
    const LiveOpEntity<RewardRushModel> entity = views_.Services<LiveOpsViewServices>().LiveOps().RewardRush().Entity();
    if (entity.IsEmpty()) return nullptr;
    return views_.Popups().Manager().Create<RewardRushIntroPopup>(entity.Model().prefab);
}

PopupPtr LiveOpsPopups::ShowRewardRushHowToPlay(Callback onShow, Callback onHide) {
    return views_.Popups().Manager().Create<RewardRushHowToPlayPopup>(std::move(onShow), std::move(onHide));
}

PopupPtr LiveOpsPopups::ShowLiveOpsEnd(Callback onClose) {
    return views_.Popups().Manager().Create<LiveOpsEndPopup>(std::move(onClose));
}

// The intro is bound through its references with an explicit path, because its kPrefab names a
// dynamic graphic type and no path. The other two carry their paths in kPrefab and are bound by
// class.
TemplateBindings RushPopupTemplates() {
    return {BindingOf<RewardRushIntroPopupReferences>("RewardRush/RewardRushIntroPopup"),
            BindingOf<RewardRushHowToPlayPopup>(), BindingOf<LiveOpsEndPopup>()};
}

}  // namespace Vantor
