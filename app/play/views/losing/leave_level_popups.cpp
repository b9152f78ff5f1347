/*
 * Asks before a running level is quit or restarted, and carries out the answer. The two popups
 * share LeaveQuestion, which sets up the parts, wires the buttons and reports the win streak's
 * analytics, while each popup adds its own text and its own way on through Choice. Quitting
 * forfeits the game at the click and shows the level's end once the question is hidden; restarting
 * is left to the play service. What is at stake rests on two facts, the win streak and unlimited
 * lives, which together pick the texts. Without a running game neither popup is made.
 */
#include "app/assets/audio_service.h"
#include "app/common/contracts/popup_click_action.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/game/views/level/loss_character_banner_component.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_widgets.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/contracts/play_view_services.h"
#include "app/play/views/losing/choice.h"
#include "app/play/views/losing/losing_flow_helper.h"
#include "app/play/views/losing/losing_popups.h"
#include "app/play/views/losing/losing_templates.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

namespace {

/// What leaving a level costs, and how each popup puts it.
struct Stakes {
    std::string_view quitDescription;
    std::string_view resetDescription;
    void (ILevelEndPopupAnalytics::*reportQuitShown)();  ///< may be null
};

// By [a win streak is at stake][lives are unlimited].
constexpr Stakes kStakes[2][2] = {
    {{"QuitLevelPopup_Description", "ResetLevelPopup_Description", &ILevelEndPopupAnalytics::NormalQuitLevelPopupShow},
     {"QuitLevelPopup_InfiniteLives_Description", "ResetLevelPopup_InfiniteLives_Description",
      &ILevelEndPopupAnalytics::InfinityLivesQuitLevelPopupShow}},
    {{"StreakQuitPopup_NoInfiniteLives_Description", "StreakRestartPopup_NoInfiniteLives_Description", nullptr},
     {"StreakQuitPopup_InfiniteLives_Description", "StreakRestartPopup_InfiniteLives_Description",
      &ILevelEndPopupAnalytics::WinStreakInfinityLivesQuitLevelPopupShow}},
};

/// The parts of Losing/LeaveLevel.
struct LeaveLevelPopupReferences : CommonPopupReferences {
    Node lifeLost;
    Node progressLost;
    Node endlessLevelsComponent;
    Node winStreakRewardsParent;
    Node lossBanner;
    Ref<Button> leaveButton;
    Ref<Button> playButton;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("LifeLost", lifeLost);
        member("ProgressLost", progressLost);
        member("EndlessLevels", endlessLevelsComponent);
        member("WinStreakRewards", winStreakRewardsParent);
        member("LossBanner", lossBanner);
        member("LeaveButton", leaveButton);
        // Only the quit popup wires this button, so a prefab may do without it.
        member.Optional("PlayButton", playButton);
    }
};

/// The part of the questions before the running level is given up: what is at stake, the streak's rewards, the close
/// button, and the streak's analytics. The popup's `OnPopupShown` calls `Shown` last, and its `OnPopupHidden` calls
/// `ReportClosed`.
class LeaveQuestion {
public:
    /// `streakName` is the popup's in the win streak's analytics; without one it leaves the streak out.
    template <class TPopup>
    LeaveQuestion(TPopup& popup, ICarViews& views, std::shared_ptr<IGame> game, std::string_view streakName)
        : view_(popup),
          popup_(popup),
          views_(views),
          game_(std::move(game)),
          streakName_(LosingFlowHelper::IsWinStreakAtStake(views.Services<PlayViewServices>()) ? streakName : "") {
        // Each part is set on or off explicitly, because the popups are poolable and AddLossBanner
        // may have hidden some of these parts in an earlier use.
        const LeaveLevelPopupReferences& parts = Parts();
        const auto* const map = views.Find<IMapScreen>();
        parts.lifeLost.SetActive(!game_->Settings().haveInfiniteLives);
        parts.progressLost.SetActive(game_->Settings().haveInfiniteLives);
        // Tells whether the map goes on past the known episodes: a LastLevel of 510 with a
        // MaxLevel of 500 shows the part, equal numbers do not, and without a map it stays off.
        parts.endlessLevelsComponent.SetActive(
            map && map->LastLevel() > views.Services<PlayViewServices>().EpisodeService().MaxLevel());
        parts.winStreakRewardsParent.SetActive(false);
        parts.lossBanner.SetActive(false);
        parts.description->GetNode().SetActive(true);
        if (ShowsStreak()) AddTierRewards();
    }

    IGame& Game() const { return *game_; }
    bool ShowsStreak() const { return !streakName_.empty(); }

    // The two bools serve as indices, false as 0 and true as 1. A streak with limited lives picks
    // kStakes[1][0], whose quit report is null. The streak is looked up here by itself and not
    // through ShowsStreak, so in the new quit flow the text can still speak of a streak although
    // streakName_ is empty.
    const Stakes& GetStakes() const {
        return kStakes[LosingFlowHelper::IsWinStreakAtStake(views_.Services<PlayViewServices>())]
                      [game_->Settings().haveInfiniteLives];
    }

    /// `name` is the button's in the win streak's analytics.
    void OnAnswer(const Ref<Button>& button, std::string_view name, Callback action) {
        // Both names are views held until the click, so pass literals or text that outlives the
        // popup. The click is reported before the action, which may close the popup.
        view_.AddOnClickEvent(button, [this, name, action = std::move(action)] {
            if (ShowsStreak()) AnalyticsOf(views_).WinStreak().PopupClicks(streakName_, name);
            action();
        });
    }

    void Shown() {
        OnAnswer(Parts().close, "x", [this] { popup_.Close(); });
        // The last move may end the level while the question stands, and then there is nothing left to leave.
        views_.Popups().Manager().OnPopupShow().Subscribe(view_.UntilHidden(), [this](IPopup&) { popup_.Close(); });
        // What follows belongs to the streak, so without a name there is neither a report nor a
        // sound. The close button and the subscription above are needed either way.
        if (!ShowsStreak()) return;
        AnalyticsOf(views_).WinStreak().PopupOpened(streakName_);
        views_.ApplicationServices().AudioService().Play("scooter_streak_lost");
    }

    void ReportClosed() const {
        if (ShowsStreak()) AnalyticsOf(views_).WinStreak().PopupClosed(streakName_);
    }

private:
    const LeaveLevelPopupReferences& Parts() const { return *view_.Go().GetOrAdd<LeaveLevelPopupReferences>(); }

    // Rewards with nothing in them are skipped: quantities of 3, 0 and 1 give two controls.
    // Without the live-ops widgets the question still stands, just without the rewards.
    void AddTierRewards() {
        auto* const widgets = views_.Find<ILiveOpsWidgets>();
        if (widgets == nullptr) return;
        for (const Reward& reward :
             views_.Services<PlayViewServices>().LiveOps().WinStreakEvent().Service().GetCurrentTierRewards()) {
            if (reward.quantity > 0) {
                Place(view_, widgets->MakeWinStreakTierRewardControl(reward), Parts().winStreakRewardsParent);
            }
        }
    }

    BaseView& view_;
    IPopup& popup_;
    ICarViews& views_;
    std::shared_ptr<IGame> game_;
    // Empty when the streak is left out. It is settled once at construction, so that opening,
    // clicks and closing are either all reported or all left out, even if the streak changes
    // meanwhile.
    std::string_view streakName_;
};

class QuitLevelPopup final : public Popup<LeaveLevelPopupReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "Losing/QuitLevelPopup", .poolable = true};
    static void BindParts(Node go) {
        go.GetOrAdd<LeaveLevelPopupReferences>()->lossBanner.GetOrAdd<LossCharacterBannerComponentReferences>();
    }

    // The new flow passes an empty streak name, which turns off the tier rewards, the streak's
    // sound and its reports, and also the streak reset in OnPopupHidden. The loss banner then
    // tells what is at stake.
    QuitLevelPopup(ICarViews& views, std::shared_ptr<IGame> game, bool newFlow)
        : Popup(views, kPrefab, PopupType::QUIT_LEVEL),
          choice_(*this),
          question_(*this, views, std::move(game), newFlow ? "" : "quit_popup"),
          newFlow_(newFlow) {
        if (newFlow) AddLossBanner();
    }

private:
    void AddLossBanner() {
        IGame& game = question_.Game();
        const LiveOpEventType type =
            LiveOpEventTypeOf(LosingFlowHelper::IsWinStreakAtStake(Services<PlayViewServices>()),
                              Services<PlayViewServices>().LiveOps().ProgressEvent().CanMakeProgress(game));
        // With nothing else at stake the banner speaks of a life.
        if (type == LiveOpEventType::None && game.Settings().haveInfiniteLives) return;
        const LeaveLevelPopupReferences& parts = Component();
        // The banner takes the place of these parts, which LeaveQuestion's constructor has already
        // set. This has to run after question_ is built, or they would be switched on again.
        for (const Node part : {parts.lifeLost, parts.progressLost, parts.description->GetNode()})
            part.SetActive(false);
        MakeChild<LossCharacterBannerComponent>(parts.lossBanner, Views(), type, game);
    }

    void OnPopupShown() override {
        // Either branch gives a pointer to a member function. The one from the stakes is null for
        // a streak with limited lives, and a call through it would be undefined, hence the test.
        const auto report =
            newFlow_ ? &ILevelEndPopupAnalytics::NewFlowQuitLevelPopupShow : question_.GetStakes().reportQuitShown;
        if (report != nullptr) (AnalyticsOf(Views()).LevelEndPopup().*report)();
        SetLockit(Component().description, question_.GetStakes().quitDescription);
        question_.OnAnswer(Component().playButton, "play_on", [this] { Close(); });
        question_.OnAnswer(Component().leaveButton, "quit", [this] { OnQuitClicked(); });
        question_.Shown();
    }

    // The way on is asked for before the popup reports its close, and the streak goes after both.
    void OnPopupHidden() override {
        choice_.Hidden();
        question_.ReportClosed();
        // The flag is set by ShowLevelEnd, which runs as the choice's way on, so this test has to
        // come after choice_.Hidden(). By then the level's end has been asked for with the streak
        // still in place. The exchange clears the flag, so that hiding the popup again does not
        // reset the streak twice.
        if (std::exchange(quit_, false) && question_.ShowsStreak()) {
            Services<PlayViewServices>().LiveOps().WinStreakEvent().ProgressManager().ResetCurrentStreak();
        }
    }

    void OnQuitClicked() {
        IPlayService& play = Services<PlayViewServices>().PlayService();
        ApplicationServices().GameStateService().SaveAndSync();
        play.Manager()->GameForfeit();
        // A level that had ended by itself is about to show a popup of its own.
        const bool forfeited = play.LastGameInfo() && play.LastGameInfo()->result == GameResult::Terminate;
        forfeited ? choice_.Choose([this] { ShowLevelEnd(); }) : Close();
    }

    void ShowLevelEnd() {
        quit_ = true;
        const auto& flow = ApplicationServices().SettingsService().Content().losingFlow;
        // The content's losing flow is handed on in the new flow alone; null stands for the older
        // one.
        Views().Popups().Level().ShowOnLevelEnd(question_.Game(), GameExitType::Quit, newFlow_ ? flow.get() : nullptr);
    }

    Choice choice_;
    LeaveQuestion question_;
    bool newFlow_;
    bool quit_ = false;
};

class ResetLevelPopup final : public Popup<LeaveLevelPopupReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "Losing/ResetLevel", .poolable = true};

    // The streak name is passed whichever flow is on, so a streak at stake is shown and reported
    // here even when the quit popup leaves it out.
    ResetLevelPopup(ICarViews& views, std::shared_ptr<IGame> game)
        : Popup(views, kPrefab, PopupType::RESET_LEVEL),
          choice_(*this),
          question_(*this, views, std::move(game), "restart_popup") {}

private:
    void OnPopupShown() override {
        SetLockit(Component().description, question_.GetStakes().resetDescription);
        question_.OnAnswer(Component().leaveButton, "ok", [this] { choice_.Choose([this] { Restart(); }); });
        question_.Shown();
    }

    // The close is reported before the choice goes on, so the streak's analytics see this popup
    // end before the restart begins. QuitLevelPopup does these two in the opposite order.
    void OnPopupHidden() override {
        question_.ReportClosed();
        choice_.Hidden();
    }

    void Restart() const {
        // The callback may run when this popup has gone, so it captures the popups and not this.
        // It asks for a new question about whichever game is running by then, and nothing opens if
        // there is none.
        Services<PlayViewServices>().PlayService().Restart(
            [&popups = Views().Popups()] { popups.Losing().ShowResetLevel(); });
    }

    Choice choice_;
    LeaveQuestion question_;
};

}  // namespace

PopupPtr LosingPopups::ShowQuitLevel() {
    const auto game = views_.Services<PlayViewServices>().PlayService().RunningGame();
    if (!game) return nullptr;
    // The popup shares ownership of the game, so it can still pass it to the level's end after the
    // forfeit.
    return views_.Popups().Manager().Create<QuitLevelPopup>(game,
                                                            LosingFlowHelper::IsEnabled(views_.ApplicationServices()));
}

PopupPtr LosingPopups::ShowResetLevel() {
    const auto game = views_.Services<PlayViewServices>().PlayService().RunningGame();
    return game ? views_.Popups().Manager().Create<ResetLevelPopup>(game) : nullptr;
}

TemplateBindings LeaveLevelTemplates() {
    return {BindingOf<QuitLevelPopup>(), BindingOf<ResetLevelPopup>()};
}

}  // namespace Vantor
