/*
 * Asks the player to confirm before the running level is quit or restarted, and then carries out
 * the answer. LeaveLevelPopup shows what would be lost and reports to the win streak's analytics,
 * while its two subclasses add the wording, the buttons and the outcome. Answers that lead on go
 * through `choice_`, whose outcome follows from OnPopupHidden(); the others just close. An empty
 * `streakName_`, fixed at construction, turns off the streak's analytics, sound and rewards. The
 * Show functions return null when no game is running.
 */
#include "app/contracts/hud/i_quit_manager.h"
#include "app/contracts/liveops/i_live_ops_service.h"
#include "app/contracts/liveops/i_live_ops_widgets.h"
#include "app/contracts/map/i_map_screen.h"
#include "app/contracts/play/i_play_service.h"
#include "app/contracts/state/i_episode_service.h"
#include "app/contracts/state/i_game_state_service.h"
#include "app/contracts/ui/popups/i_level_popups.h"
#include "app/views/level/lose/loss_character_banner_component.h"
#include "app/views/losing/choice.h"
#include "app/views/losing/continues/losing_flow_helper.h"
#include "app/views/losing/losing_popups.h"
#include "app/views/losing/losing_templates.h"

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
        // Only QuitLevelPopup uses this button, so the other popup's prefab may lack it.
        member.Optional("PlayButton", playButton);
    }
};

/// Asks before the running level is given up.
class LeaveLevelPopup : public Popup<LeaveLevelPopupReferences> {
protected:
    /// `streakName` is the popup's in the win streak's analytics; without one it leaves the streak out.
    LeaveLevelPopup(ICarViews& views, const PrefabType& prefab, PopupType type, std::shared_ptr<IGame> game,
                    std::string_view streakName)
        : Popup(views, prefab, type),
          choice_(*this),
          game_(std::move(game)),
          streakName_(LosingFlowHelper::IsWinStreakAtStake(Services()) ? streakName : "") {
        const LeaveLevelPopupReferences& parts = Component();
        const auto* const map = views.Find<IMapScreen>();
        // The prefabs are poolable, so these parts are set explicitly, on or off: a reused
        // instance may still have the description hidden by AddLossBanner().
        parts.lifeLost.SetActive(!game_->Settings().haveInfiniteLives);
        parts.progressLost.SetActive(game_->Settings().haveInfiniteLives);
        // Without a map screen this part stays off. Otherwise the last level must lie above the
        // maximum: 101 against 100 shows it, 100 against 100 doesn't.
        parts.endlessLevelsComponent.SetActive(map && map->LastLevel() > Services().EpisodeService().MaxLevel());
        parts.winStreakRewardsParent.SetActive(false);
        parts.lossBanner.SetActive(false);
        parts.description->GetNode().SetActive(true);
        if (ShowsStreak()) AddTierRewards();
    }

    IGame& Game() const { return *game_; }
    bool ShowsStreak() const { return !streakName_.empty(); }

    const Stakes& GetStakes() const {
        // The two flags index the table as 0 or 1: a streak at stake with limited lives reads
        // kStakes[1][0]. The streak is asked for directly, since ShowsStreak() is false in the new
        // flow even when one is at stake.
        return kStakes[LosingFlowHelper::IsWinStreakAtStake(Services())][game_->Settings().haveInfiniteLives];
    }

    /// `name` is the button's in the win streak's analytics.
    void OnAnswer(const Ref<Button>& button, std::string_view name, Callback action) {
        // `name` is a view kept until the click, so its text must outlive the popup, as the
        // literals passed here do. The click is reported before the action, which may close the
        // popup.
        AddOnClickEvent(button, [this, name, action = std::move(action)] {
            if (ShowsStreak()) AnalyticsOf(Views()).WinStreak().PopupClicks(streakName_, name);
            action();
        });
    }

    void OnPopupShown() override {
        OnAnswer(Component().close, "x", [this] { Close(); });
        // The last move may end the level while the question stands, and then there is nothing left to leave.
        Views().Popups().Manager().OnPopupShow().Subscribe(UntilHidden(), [this](IPopup&) { Close(); });
        if (!ShowsStreak()) return;
        AnalyticsOf(Views()).WinStreak().PopupOpened(streakName_);
        PlaySound("scooter_streak_lost");
    }

    void OnPopupHidden() override {
        ReportClosed();
        choice_.Hidden();
    }

    void ReportClosed() const {
        if (ShowsStreak()) AnalyticsOf(Views()).WinStreak().PopupClosed(streakName_);
    }

    Choice choice_;

private:
    void AddTierRewards() {
        auto* const widgets = Views().Find<ILiveOpsWidgets>();
        if (widgets == nullptr) return;
        for (const Reward& reward : Services().LiveOps().WinStreakEvent().Service().GetCurrentTierRewards()) {
            // Rewards with no quantity are left out.
            if (reward.quantity > 0)
                Place(*this, widgets->MakeWinStreakTierReward(reward), Component().winStreakRewardsParent);
        }
    }

    // Shared ownership keeps Game() valid for the popup's whole life, even if the play manager
    // lets the game go.
    std::shared_ptr<IGame> game_;
    std::string_view streakName_;
};

class QuitLevelPopup final : public LeaveLevelPopup {
public:
    static constexpr PrefabType kPrefab{.prefab = "Losing/QuitLevelPopup", .poolable = true};
    static void BindParts(Node go) {
        go.GetOrAdd<LeaveLevelPopupReferences>()->lossBanner.GetOrAdd<LossCharacterBannerComponentReferences>();
    }

    // The new flow passes an empty streak name, so it adds no tier rewards and stays out of the
    // streak's analytics.
    QuitLevelPopup(ICarViews& views, std::shared_ptr<IGame> game, bool newFlow)
        : LeaveLevelPopup(views, kPrefab, PopupType::QUIT_LEVEL, std::move(game), newFlow ? "" : "quit_popup"),
          newFlow_(newFlow) {
        if (newFlow) AddLossBanner();
    }

private:
    void AddLossBanner() {
        const LiveOpEventType type = LiveOpEventTypeOf(LosingFlowHelper::IsWinStreakAtStake(Services()),
                                                       Services().LiveOps().ProgressEvent().CanMakeProgress(Game()));
        // With nothing else at stake the banner speaks of a life.
        if (type == LiveOpEventType::None && Game().Settings().haveInfiniteLives) return;
        const LeaveLevelPopupReferences& parts = Component();
        // The banner takes the place of these parts. The base constructor has already set them,
        // and after the early return above they stay that way.
        for (const Node part : {parts.lifeLost, parts.progressLost, parts.description->GetNode()})
            part.SetActive(false);
        MakeChild<LossCharacterBannerComponent>(parts.lossBanner, Views(), type, Game());
    }

    void OnPopupShown() override {
        const auto report =
            newFlow_ ? &ILevelEndPopupAnalytics::NewFlowQuitLevelPopupShow : GetStakes().reportQuitShown;
        // Null in the old flow with a streak at stake and limited lives: nothing is reported here
        // then.
        if (report != nullptr) (AnalyticsOf(Views()).LevelEndPopup().*report)();
        SetLockit(Component().description, GetStakes().quitDescription);
        OnAnswer(Component().playButton, "play_on", [this] { Close(); });
        OnAnswer(Component().leaveButton, "quit", [this] { OnQuitClicked(); });
        LeaveLevelPopup::OnPopupShown();
    }

    // The way on is asked for before the popup reports its close, and the streak goes after both.
    void OnPopupHidden() override {
        // This runs ShowLevelEnd(), which sets quit_, so the check below has to come later.
        // ShowOnLevelEnd() is thus called while the streak still stands.
        choice_.Hidden();
        ReportClosed();
        // quit_ is set only on the way to the level end, so playing on or closing the popup keeps
        // the streak.
        if (std::exchange(quit_, false) && ShowsStreak()) {
            Services().LiveOps().WinStreakEvent().ProgressManager().ResetCurrentStreak();
        }
    }

    void OnQuitClicked() {
        IPlayService& play = Services().PlayService();
        Services().GameStateService().SaveAndSync();
        play.Manager()->GameForfeit();
        // A level that had ended by itself is about to show a popup of its own.
        const bool forfeited = play.LastGameInfo() && play.LastGameInfo()->result == GameResult::Terminate;
        forfeited ? choice_.Choose([this] { ShowLevelEnd(); }) : Close();
    }

    void ShowLevelEnd() {
        quit_ = true;
        const auto& flow = Services().SettingsService().Content().losingFlow;
        // The losing flow's content goes along only in the new flow; the old one passes null.
        Views().Popups().Level().ShowOnLevelEnd(Game(), GameExitType::Quit, newFlow_ ? flow.get() : nullptr);
    }

    bool newFlow_;
    bool quit_ = false;
};

class ResetLevelPopup final : public LeaveLevelPopup {
public:
    static constexpr PrefabType kPrefab{.prefab = "Losing/ResetLevel", .poolable = true};

    ResetLevelPopup(ICarViews& views, std::shared_ptr<IGame> game)
        : LeaveLevelPopup(views, kPrefab, PopupType::RESET_LEVEL, std::move(game), "restart_popup") {}

private:
    void OnPopupShown() override {
        SetLockit(Component().description, GetStakes().resetDescription);
        OnAnswer(Component().leaveButton, "ok", [this] { choice_.Choose([this] { Restart(); }); });
        LeaveLevelPopup::OnPopupShown();
    }

    void Restart() const {
        // The callback holds the popups, not `this`, so it doesn't need this popup to exist any
        // more. When called it asks again, or shows nothing if no game is running.
        Services().PlayService().Restart([&popups = Views().Popups()] { popups.Losing().ShowResetLevel(); });
    }
};

// Covers both a missing manager and a manager without a game, so callers have a single null to
// check.
std::shared_ptr<IGame> RunningGame(const ICarViews& views) {
    const IPlayManager* const manager = views.Services().PlayService().Manager();
    return manager != nullptr ? manager->Game() : nullptr;
}

}  // namespace

PopupPtr LosingPopups::ShowQuitLevel() {
    const auto game = RunningGame(views_);
    if (!game) return nullptr;
    return views_.Popups().Manager().Create<QuitLevelPopup>(game, LosingFlowHelper::IsEnabled(views_.Services()));
}

PopupPtr LosingPopups::ShowResetLevel() {
    const auto game = RunningGame(views_);
    return game ? views_.Popups().Manager().Create<ResetLevelPopup>(game) : nullptr;
}

TemplateBindings LeaveLevelTemplates() {
    return {BindingOf<QuitLevelPopup>(), BindingOf<ResetLevelPopup>()};
}

}  // namespace Vantor
