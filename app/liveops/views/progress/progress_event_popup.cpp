/*
 * Shows the progress event in a popup and moves the event on from there. Opening looks at the
 * stored state: a completed step starts its animation and is moved on without waiting for its end,
 * while a completed event is finished only once the popup has hidden. The popup's own ways of
 * closing first store a close state, which the hiding step reads to choose what follows. The input
 * service is off from showing to hiding, and the buttons are held back while an animation runs.
 */
#include <fmt/format.h>

#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/model/content/reward_format_utils.h"
#include "app/common/views/reward_slots.h"
#include "app/foundation/input_service.h"
#include "app/foundation/rx_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/progress/win_streak_popups.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/ui/bases/popup.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace Vantor {

namespace {

constexpr float kChangeDuration = 0.7F;
constexpr double kTaskCompletedWait = 1000;
constexpr float kClipEnd = 0.95F;

struct ProgressEventPopupReferences : CommonPopupReferences {
    Ref<Button> playEvent;
    Ref<Label> timeText;
    Ref<Label> rewardsText;
    Ref<Label> playEventText;
    std::vector<Ref<GenericPromotionSlotReference>> rewardSlots;
    Ref<ProgressBarReferences> progressBar;
    std::vector<Ref<Animator>> stages;  ///< one per step, in order; none in the default graphic

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("PlayEvent", playEvent, "ButtonPlay");
        member("TimeText", timeText, "Timer/Text");
        member("RewardsText", rewardsText);
        member("PlayEventText", playEventText, "ButtonPlay/Text");
        member("RewardSlots", rewardSlots, "Rewards/Slot*");
        member("ProgressBar", progressBar);
        member("Stages", stages, "Stages");
    }
};

/// Calls back when the clip of that name, which the trigger is to start, nearly ends; at once when the animator has
/// no such clip.
void AwaitClip(LifetimeRef life, const Ref<Animator>& animator, std::string_view clipName, std::string_view trigger,
               Callback onEnd) {
    Clip* const clip = animator ? animator->FindClip(clipName) : nullptr;
    if (animator) animator->SetTrigger(trigger);
    // The trigger is set before this check, so an animator without the clip still changes its
    // state. The callback then runs inside this call, so callers must have set their flags
    // beforehand.
    if (clip == nullptr) return onEnd();
    const std::string mark = fmt::format("{}Ends", clipName);
    const auto isMark = [&](const ClipEvent& event) { return event.name == mark; };
    // The mark is looked for by name first, so a clip that already carries it does not get a
    // second one. For the clip "Stage1_InProgressToDone" the mark is
    // "Stage1_InProgressToDoneEnds".
    if (std::none_of(clip->events.begin(), clip->events.end(), isMark)) clip->AddEvent({kClipEnd, mark});
    // The handler has to cancel a subscription that exists only after `On` returns, so both share
    // it through this pointer. Cancelling before the callback keeps a clip that passes its mark
    // again from calling back twice.
    const auto wait = std::make_shared<Subscription>();
    *wait = animator->On(life, mark, [wait, onEnd = std::move(onEnd)] {
        wait->Cancel();
        onEnd();
    });
}

/// The event's popup, where it also moves on: a completed step plays its animation and starts the next task, the
/// completed event plays the last one and ends when the popup closes.
class ProgressEventPopup final : public Popup<ProgressEventPopupReferences> {
public:
    static constexpr PrefabType kPrefab{.dynamic = DefaultGraphicType::ProgressEvent};

    // Why the popup closes. It is stored on closing and acted on in OnPopupHidden.
    enum class CloseState { Default, PlayLevel, Completed };

    ProgressEventPopup(ICarViews& views, std::string_view templateName, bool hasDefaultGraphic)
        : Popup(views, kPrefab, PopupType::PROGRESS_EVENT, templateName),
          entity_(Event().Entity()),
          hasDefaultGraphic_(hasDefaultGraphic) {
        const auto& parts = Component();
        // Dereferenced below without a check: ShowProgressEventPopup returns before making a popup
        // when the occurrence is empty or has no config.
        const auto& config = entity_.Model().config;
        SetLockit(parts.title, hasDefaultGraphic_ ? "ProgressEvent_Default_Title" : config->eventName);
        SetLockit(parts.description, hasDefaultGraphic_ ? "ProgressEvent_Default_Desc" : config->eventDescription);
        SetLockit(parts.rewardsText, "ProgressEventRewardsText");
        SetLockit(parts.playEventText, "ProgressEventPlayButtonLabel");
        ShowTime(Views().LiveOps().ProgressEvent().RemainingTime());
        RefreshTaskInfo();
    }

    /// Not while the event moves on: the animation gives them back when it ends.
    void EnableButtons() override {
        if (!duringAnimation_) Popup::EnableButtons();
    }

private:
    IProgressEvent& Event() const { return Services<LiveOpsViewServices>().LiveOps().ProgressEvent(); }
    ProgressEventProgress& Progress() const { return Event().ProgressManager().Progress(); }
    int StageCount() const { return static_cast<int>(Component().stages.size()); }

    void OnPopupShown() override {
        const auto& parts = Component();
        AddOnClickEvent(parts.playEvent, [this] { CloseAs(CloseState::PlayLevel); });
        AddOnClickEvent(parts.close, [this] { CloseAs(CloseState::Default); });
        Views().LiveOps().ProgressEvent().OnTimeChanged().Subscribe(UntilHidden(),
                                                                    [this](std::int64_t left) { ShowTime(left); });
        Event().Manager().OnChanged().Subscribe(UntilHidden(), [this](const auto& entity) { CheckEntity(entity); });

        // Must come before Animate, which may move the event on: the stages have to start from the
        // step that was just completed for its animation to make sense.
        PlaceStages(Progress().step);
        Services<LiveOpsViewServices>().InputService().Deactivate();
        Animate();
        SetupRewards();
        Services<LiveOpsViewServices>().EventAnalytics<IProgressEventAnalytics>().Event("open");
    }

    void CloseAs(CloseState state) {
        // Stored before Close, since hiding reads it.
        state_ = state;
        Close();
    }

    // Each stage rests as done, in progress or still locked.
    void PlaceStages(int step) const {
        const auto& parts = Component();
        // Steps count from zero and the names from one. At step 1 of three stages the popup gets
        // "Stage2_Idle" and the stages get Done, InProgress and Blocked.
        if (parts.animator) parts.animator->SetTrigger(fmt::format("Stage{}_Idle", step + 1));
        for (int i = 0; i < StageCount(); ++i) {
            const Ref<Animator>& stage = parts.stages[static_cast<std::size_t>(i)];
            stage->SetTrigger(i < step ? "Done" : i == step ? "InProgress" : "Blocked");
        }
    }

    // Chosen from the stored state before anything moves the event on.
    void Animate() {
        // Stages decide between two forms of each animation: with them the stage's clip sets the
        // pace, without them a fixed wait does. Any state other than the two below starts no
        // animation.
        const ProgressEventState state = Progress().state;
        if (state == ProgressEventState::Completed)
            return StageCount() > 0 ? EventCompletedWithStages() : EventCompleted();
        if (state == ProgressEventState::TaskCompleted) {
            return StageCount() > 0 ? TaskCompletedWithStages() : TaskCompleted();
        }
    }

    void TaskCompleted() {
        duringAnimation_ = true;
        DisableButtons();
        // With no clip to follow, a wait of 1000 ms lets the player see the completed task. The
        // bar keeps what the constructor drew until OnDoneCompleted refreshes it, although the
        // event is moved on right below.
        ApplicationServices().Rx().DelayMilliseconds(Life(), [this] { OnDoneCompleted(); }, kTaskCompletedWait);
        Event().SetStateToInProgress();
    }

    void TaskCompletedWithStages() {
        const auto& parts = Component();
        // Copied before the event moves on, because OnStageDone needs the step that was completed
        // and not the one stored by then. For step 0 the popup's trigger is "Stage2", the stage to
        // go to, and the awaited clip is "Stage1_InProgressToDone".
        const int step = Progress().step;
        DisableButtons();
        if (parts.animator) parts.animator->SetTrigger(fmt::format("Stage{}", step + 2));
        duringAnimation_ = true;
        // An event may have more steps than the graphic has stages; the last stage then stands in.
        // Step 3 with three stages takes index 2.
        const Ref<Animator> stage = parts.stages.at(static_cast<std::size_t>(std::min(step, StageCount() - 1)));
        AwaitClip(Life(), stage, fmt::format("Stage{}_InProgressToDone", step + 1), "InProgressToDone",
                  [this, step] { OnStageDone(step); });
        // Moved on and saved before the animation has ended, so that a closed app does not play it again.
        Event().SetStateToInProgress();
    }

    void OnStageDone(int step) {
        const auto& parts = Component();
        // The last stage has no successor to unlock: with three stages, step 2 skips this.
        if (step + 1 < StageCount())
            parts.stages[static_cast<std::size_t>(step) + 1]->SetTrigger("BlockedToInProgress");
        // Reads the stored step afresh, unlike the lines above, which go by the completed step
        // passed in.
        if (parts.animator) parts.animator->SetTrigger(fmt::format("Stage{}_Idle", Progress().step + 1));
        Tween(Life(), GetScene()).Wait(kChangeDuration).Call([this] {
            duringAnimation_ = false;
            OnDoneCompleted();
        });
    }

    void EventCompleted() {
        duringAnimation_ = true;
        DisableButtons();
        // The close state is what makes OnPopupHidden complete the event, so the popup closes
        // itself here and needs no tap.
        Tween(Life(), GetScene()).Wait(kChangeDuration).Call([this] { CloseAs(CloseState::Completed); });
    }

    void EventCompletedWithStages() {
        const auto& parts = Component();
        const int count = StageCount();
        duringAnimation_ = true;
        DisableButtons();
        // One past the last stage: with three stages the trigger is "Stage4".
        if (parts.animator) parts.animator->SetTrigger(fmt::format("Stage{}", count + 1));
        AwaitClip(Life(), parts.stages.back(), fmt::format("Stage{}_Done", count), "InProgressToDone", [this] {
            Tween(Life(), GetScene()).Wait(kChangeDuration).Call([this] {
                duringAnimation_ = false;
                CloseAs(CloseState::Completed);
            });
        });
    }

    void OnDoneCompleted() {
        // Cleared before EnableButtons, which does nothing while the flag is set. A popup that is
        // already closing must not get its buttons back, hence the check between the two.
        duringAnimation_ = false;
        if (!Go() || IsClosing()) return;
        EnableButtons();
        RefreshTaskInfo();
    }

    void RefreshTaskInfo() const {
        // Without a running task the bar is left as it stands.
        if (const IProgressEventTask* task = Event().TaskManager().Task()) {
            ShowTaskInfo(*Component().progressBar, ApplicationServices(), Event(), *task);
        }
    }

    // After a completed middle step, the next step's rewards: the event has moved on by now.
    void SetupRewards() {
        const auto& slots = Component().rewardSlots;
        // All slots go off first, so those the list does not reach stay hidden.
        for (const auto& slot : slots) slot->GetNode().SetActive(false);
        const std::vector<Reward> rewards = Event().CurrentProgressEventStepRewards();
        // A list longer than the slots shows those that fit; all of them are granted all the same.
        const std::size_t shown = std::min(rewards.size(), slots.size());
        for (std::size_t i = 0; i < shown; ++i) {
            // An empty reward leaves its slot off and the later ones do not move up: quantities 5,
            // 0 and 2 use the first and third slots.
            if (rewards[i].quantity != 0)
                slots[i]->SetupSlot(rewards[i], ApplicationServices().SpriteFactoryService(),
                                    ApplicationServices().TranslationService());
        }
    }

    void ShowTime(std::int64_t left) const {
        // The time left can reach zero or go negative while the popup is open; the label then
        // keeps its last text.
        if (left > 0) Component().timeText->SetText(TimeLeft(left));
    }

    void CheckEntity(const LiveOpEntity<ProgressEventKestrelModel>& entity) {
        const auto id = [](const LiveOpEntity<ProgressEventKestrelModel>& e) { return e.model ? e.model->Id() : -1; };
        // The same id with another start time counts as a new occurrence, and a missing model
        // counts as id -1. Either difference means the popup tells of something that is over.
        if (id(entity) == id(entity_) && entity.duration.startTime == entity_.duration.startTime) return;
        // A close already under way keeps its own state; otherwise a change arriving during it
        // would turn PlayLevel or Completed into Default.
        if (IsClosing()) return;
        CloseAs(CloseState::Default);
    }

    void OnPopupHidden() override {
        // The outcome waits until the popup has hidden, so the event is not completed while its
        // last animation is still on screen. On the way to a level, "play_event" is reported
        // before "close".
        switch (state_) {
            case CloseState::Completed: Event().Complete(); break;
            case CloseState::PlayLevel:
                Services<LiveOpsViewServices>().EventAnalytics<IProgressEventAnalytics>().Event("play_event");
                Views().MapScreen().PlayLastAvailable();
                break;
            case CloseState::Default: break;
        }
        // Answers the Deactivate in OnPopupShown, whichever close state was taken.
        Services<LiveOpsViewServices>().InputService().Activate();
        Services<LiveOpsViewServices>().EventAnalytics<IProgressEventAnalytics>().Event("close");
    }

    Scene& GetScene() const { return ApplicationServices().GetScene(); }

    // The occurrence as it was at opening. It is not updated afterwards, as CheckEntity compares
    // later ones with it.
    LiveOpEntity<ProgressEventKestrelModel> entity_;
    bool hasDefaultGraphic_;
    // A close that does not pass through CloseAs counts as a plain one.
    CloseState state_ = CloseState::Default;
    // Set by the animations that Animate starts; while it is true, EnableButtons has no effect.
    bool duringAnimation_ = false;
};

}  // namespace

// Null when there is no occurrence or it has no config, so callers must be ready for no popup.
PopupPtr ShowProgressEventPopup(ICarViews& views) {
    const LiveOpsViewServices services = views.Services<LiveOpsViewServices>();
    const auto entity = services.LiveOps().ProgressEvent().Entity();
    if (entity.IsEmpty() || !entity.model->config) return nullptr;
    // The templates resolve a theme that is neither downloaded nor built in to the default graphic. The texts of a
    // theme come with its download.
    const std::string& visual = entity.model->config->visual;
    // A theme absent from the cache is not waited for: the popup opens at once with the default
    // texts. An empty name is not looked up at all.
    const bool downloaded = !visual.empty() && services.AddressableService().TryGetTemplateFromCache(visual);
    return views.Popups().Manager().Create<ProgressEventPopup>(std::string_view(visual), !downloaded);
}

// Both prefabs are bound to the same references, so a path changed in Members concerns the two of
// them.
TemplateBindings ProgressEventPopupTemplates() {
    return {BindingOf<ProgressEventPopupReferences>("ProgressEvent/ProgressEventPopup"),
            BindingOf<ProgressEventPopupReferences>("ProgressEvent/ProgressEventPopupRoadTrip")};
}

}  // namespace Vantor
