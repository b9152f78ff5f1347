/*
 * Puts the star race on the map in three parts. StarRaceIcon shows the phase, score or rank and
 * the time left, and redraws itself on events from the race. StarRaceIconFlow decides what a tap
 * on that icon opens, holding a tap back while a join is under way. StarRaceProgressStep runs
 * during the map's entrance after a won level: it flies the gained stars to the icon and, if they
 * complete the qualification, pays the prize and leads through the name to the ranking. All three
 * read the phase from the starRaceProgress of the game state, and the step finds the icon through
 * its IStarRaceIcon interface.
 */
#include <algorithm>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/prefab_service.h"
#include "app/common/views/map_icon.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/input_service.h"
#include "app/foundation/rx_service.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/contracts/i_star_race.h"
#include "app/liveops/contracts/i_star_race_icon.h"
#include "app/liveops/contracts/i_star_race_service.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/leagues/leagues_templates.h"
#include "app/liveops/views/leagues/star_race_rows.h"
#include "app/map/contracts/i_visitable.h"
#include "app/map/views/map_screen.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_view_controller.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "app/ui/view_elements.h"
#include "shared/core/callbacks.h"

namespace Vantor {

namespace {

constexpr PrefabType kMapStar{"Map_Star", true};
// The first star starts after kSpawnDelayMs, and each further one kDelayMs after the one before
// it.
constexpr double kSpawnDelayMs = 200;
constexpr double kDelayMs = 150;
constexpr double kRewardPopupDelayMs = 1000;
// Laid over the car view just before a newly qualified player is asked for a name.
constexpr Color kQualifiedBlend{0.1372F, 0.0745F, 0.1686F, 0.8F};

IStarRace& Race(const LiveOpsViewServices& services) {
    return services.LiveOps().StarRace();
}

// Refers to the game state itself, not to a snapshot. Code that runs later, such as the end of a
// star's flight, calls this again to see the phase as it is then.
const StarRaceProgress& Progress(const IApplicationServices& services) {
    return services.GameStateService().GameState().starRaceProgress;
}

/// What a tap on the star race's icon does, by the phase that the race is in.
class StarRaceIconFlow {
public:
    // The subscription holds `this` until views.Life() ends, so the flow must live as long as the
    // views. The flag is cleared before ShowRanking runs, and a join that resolves with no tap
    // waiting opens nothing.
    explicit StarRaceIconFlow(ICarViews& views) : views_(views) {
        Race(views.Services<LiveOpsViewServices>()).Qualifier().OnJoiningResolved().Subscribe(views.Life(), [this] {
            if (std::exchange(clickedWhileJoining_, false)) ShowRanking();
        });
    }

    // A tap falls through to nothing when no phase matches, for example when the race is over but
    // its results have not arrived yet.
    void Clicked() {
        const auto services = views_.Services<LiveOpsViewServices>();
        IStarRaceQualifier& qualifier = Race(services).Qualifier();
        // Further taps during the same join are dropped, so the throbber is shown and the input
        // switched off once for them all.
        if (clickedWhileJoining_) return;
        // Remembered, and served once the join has resolved either way: never a second request.
        if (qualifier.IsJoining()) {
            clickedWhileJoining_ = true;
            views_.Elements().Throbber().Show();
            services.InputService().Deactivate();
            return;
        }
        // Comes before the state is read, so that a change of phase made by this call already
        // decides what the same tap opens.
        if (qualifier.IsQualificationPossible()) qualifier.Qualify();
        const bool active = Race(services).IsActive();
        const TimedContestState state = Progress(views_.ApplicationServices()).state;
        const LeaguePlayersList* results = services.StarRaceService().ArchivedPlayerList();
        const LeagueSeasonData* season = services.StarRaceService().StoredSeasonData();
        // The race is over but the player's state still says Compete, which means that the result
        // has not been dealt with. Both the player list and the season data are dereferenced
        // below, so both must be present.
        if (!active && state == TimedContestState::Compete && results && season) {
            views_.LiveOps().StarRace().Presenter().ShowResult(*season, *results);
        } else if (active && state == TimedContestState::Compete) {
            ShowRanking();
        } else if (state == TimedContestState::Qualified) {
            qualifier.ShowSetName(views_.Life(), {}, {});
        } else if (state == TimedContestState::Qualification) {
            views_.Popups().LiveOps().ShowStarRaceIntro();
        }
    }

private:
    // Fetches the players first and opens the ranking only once they are there. Input stays off in
    // the meantime, and both outcomes have to switch it on again.
    void ShowRanking() {
        const auto services = views_.Services<LiveOpsViewServices>();
        views_.Elements().Throbber().Show();
        services.InputService().Deactivate();
        Race(services).GetPlayers(
            views_.Life(),
            [this] {
                views_.Elements().Throbber().ForceHide();
                views_.Services<LiveOpsViewServices>().InputService().Activate();
                views_.Popups().LiveOps().ShowStarRaceRanking({});
            },
            [this] {
                // On failure, input comes back only through the callback given to the connection
                // popup, not at once as on success.
                views_.Elements().Throbber().Hide();
                views_.Popups().Common().ShowConnect(
                    [this] { views_.Services<LiveOpsViewServices>().InputService().Activate(); });
            });
    }

    ICarViews& views_;
    bool clickedWhileJoining_ = false;
};

struct StarRaceIconReferences : ViewReferences {
    Ref<Label> timeText;
    Ref<Label> titleText;
    Ref<Button> button;
    Node timeGo;

    // The time text and its surrounding node are bound separately, because RefreshState hides the
    // whole node while a result is awaited.
    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("TimeText", timeText);
        member("TitleText", titleText);
        member("Button", button);
        member("TimeGo", timeGo);
    }
};

/// The star race on the map: the stars against the target while qualifying, the rank while competing, and the wait
/// for the result once the season has ended.
class StarRaceIcon final : public View<StarRaceIconReferences, IStarRaceIcon> {
public:
    static constexpr PrefabType kPrefab{"IconStarEvent_2.0", true};

    explicit StarRaceIcon(ICarViews& views)
        : View(views, kPrefab), icon_(views, *this, "DailySpinIcon_Start 1"), flow_(views) {}

    // Requires the icon's node to exist, so callers check Go() first, as StarRaceProgressStep
    // does.
    Vec2 Position() const override { return RequireGo().WorldRect().Center(); }

    void UpdateStarsCount() override {
        // Can be called while the icon has no node, in which case there is nothing to update.
        if (Go()) Component().titleText->SetText(Views().LiveOps().StarRace().GetScore());
    }

    // Picks the look for the current phase. It can hide the icon but never shows it; Apply does
    // that before calling here. The subscriptions that call this directly therefore only update an
    // icon that is already visible.
    void RefreshState() override {
        if (!Go()) return;
        const auto services = Services<LiveOpsViewServices>();
        const bool active = Race(services).IsActive();
        const StarRaceProgress& progress = Progress(ApplicationServices());
        // The season has ended for a player who competed: the icon stays on the map so that the
        // result can be opened from it.
        const bool awaitingResult = !active && progress.state == TimedContestState::Compete;
        const StarRaceIconReferences& parts = Component();
        // A player still qualifying when the season has too little time left gets no icon, while
        // one who is already competing keeps it until the end.
        const bool tooLateToQualify = active && progress.state == TimedContestState::Qualification &&
                                      !services.StarRaceLeaderboardService().IsCurrentSeasonEndsInAcceptableTime();
        if (tooLateToQualify || (!active && !awaitingResult)) {
            icon_.SetActive(false);
        } else if (awaitingResult) {
            parts.timeGo.SetActive(false);
            // The list alone picks the title: "complete" once it is there, "wait" until then. Its
            // arrival triggers this method again through the subscription in OnShow.
            const bool arrived = services.StarRaceService().ArchivedPlayerList() != nullptr;
            SetLockit(parts.titleText, arrived ? "StarRaceIcon_Complete" : "StarRaceIcon_WaitForResult");
        } else if (progress.state == TimedContestState::Compete) {
            parts.timeGo.SetActive(true);
            // A player in fourth place sees "#4".
            parts.titleText->SetText("#" + std::to_string(progress.currentPlayerPosition));
        } else {
            // Qualification and Qualified both show the score, the same two phases in which an
            // arriving star updates the title.
            parts.timeGo.SetActive(true);
            UpdateStarsCount();
        }
    }

private:
    void OnShow() override {
        Go().SetParent(Views().CarView().LeftIconContainer());
        // Hidden until the race's phase says otherwise.
        Go().SetActive(false);
        IStarRace& race = Race(Services<LiveOpsViewServices>());
        // Shown once by hand, since the subscription below only reports later changes.
        ShowTime(Views().LiveOps().StarRace().RemainingTime());
        Views().LiveOps().StarRace().OnTimeChanged().Subscribe(UntilHidden(),
                                                               [this](std::int64_t left) { ShowTime(left); });
        race.Manager().OnChanged().Subscribe(UntilHidden(),
                                             [this](const LiveOpEntity<StarRaceModel>& entity) { Apply(entity); });
        race.OnPlayersBucketRefresh().Subscribe(UntilHidden(), [this] { RefreshState(); });
        Services<LiveOpsViewServices>().StarRaceService().OnArchvivedPlayerListRecived().Subscribe(
            UntilHidden(), [this] { RefreshState(); });
        AddOnClickEvent(Component().button, [this] { flow_.Clicked(); });
        icon_.Shown();
        // Applied last, after the subscriptions and icon_.Shown(), to bring the hidden icon in
        // line with the race as it is now.
        Apply(race.Entity());
    }
    void OnHidden() override { icon_.Hidden(); }

    // An empty entity normally hides the icon. The exception is a player in the Compete state,
    // whose race may be gone while the result is still to come.
    void Apply(const LiveOpEntity<StarRaceModel>& entity) {
        // Race events can arrive when the player is not on the map or the icon has no node; they
        // then leave it alone.
        if (!ApplicationServices().AppStateService().OnMap() || !Go()) return;
        if (!entity.IsEmpty() || Progress(ApplicationServices()).state == TimedContestState::Compete) {
            icon_.SetActive(true);
            RefreshState();
        } else {
            icon_.SetActive(false);
        }
    }

    void ShowTime(std::int64_t left) const {
        if (Go()) Component().timeText->SetText(TimeLeft(left));
    }

    MapIcon icon_;
    StarRaceIconFlow flow_;
};

/// On the map after a won level: the stars that it brought fly to the icon, and a player who has just reached the
/// target is paid the qualification prize, names themselves and sees the ranking.
class StarRaceProgressStep final : public IVisitable {
public:
    explicit StarRaceProgressStep(ICarViews& views) : views_(views) {
        Race(views.Services<LiveOpsViewServices>()).Manager().OnExpired().Subscribe(views.Life(), [this](const auto&) {
            // Only an expiry during the prize popup matters here. Setting the flag at other times
            // would make a later qualification skip the name and the ranking.
            if (!rewardsPopup_) return;
            hasStarRaceExpired_ = true;
            // Hiding the popup is meant to end the wait in Accept, which then finds the flag set
            // and goes straight to giving the map back.
            views_.Popups().Manager().Hide(rewardsPopup_.get());
        });
    }

    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): `state` lives as long as `visit`.
    Task<> Accept(LifetimeRef visit, MapEntranceState& state) override {
        const auto services = views_.Services<LiveOpsViewServices>();
        IApplicationServices& shared = views_.ApplicationServices();
        IStarRace& race = Race(services);
        if (!race.IsActive() || !services.StarRaceLeaderboardService().IsCurrentSeasonEndsInAcceptableTime()) co_return;
        // Read once before the flight and used for the rest of the visit, because Qualify() is
        // called further down and the answer must not change halfway.
        const bool qualifies = race.Qualifier().IsQualificationPossible();
        const int stars = race.GainedStars();
        IStarRaceIcon* const icon = views_.Find<IStarRaceIcon>();
        // Without a flight nothing takes the visit over, so the chain goes on and gives the map back.
        if (!Contains(state, MapEntranceState::Won) || stars < 1 || !icon || !icon->Go()) co_return;
        // Set before the first co_await, and only when this step really takes the map over for its
        // popups. The state belongs to the caller, so the flag outlasts this call.
        if (qualifies) state = state | MapEntranceState::Abort;

        MapScreen& map = views_.Get<MapScreen>();
        // All early exits lie above this line. From here on, each path to the end must call
        // EnableMapInteraction, or the map stays locked.
        map.DisableMapInteraction();
        // Held by value, so the prize remains available if the race's entity changes during the
        // flight or the popups.
        const std::vector<Reward> rewards = race.Entity().Model().PackRewards();
        co_await Fly(visit, StartPosition(map), stars, icon);
        // Cleared only after the stars have landed, so that the next entrance does not fly the
        // same ones again.
        race.ResetGainedStars();
        if (!qualifies) {
            map.EnableMapInteraction();
            co_return;
        }

        shared.AnalyticsService().Helper().AddItems(rewards, "map", "star_race");
        // The prize is added and the qualification made before any popup opens. Dismissing the
        // popup, or an expiry that hides it, takes nothing back.
        services.RewardService().AddItems(rewards);
        race.Qualifier().Qualify();
        co_await shared.Rx().DelayAsync(visit, kRewardPopupDelayMs);
        // The entrance holds the back key; the prize, the name and the ranking are popups the player may dismiss.
        views_.BackPressHandler().SetEnabled(true);
        // Suspends until the reward popup calls `closed`. The popup is kept in a member meanwhile
        // so that the expiry handler can hide it.
        co_await UntilCalled(visit, [&](auto closed) {
            rewardsPopup_ = views_.Popups().Shop().ShowReward(rewards, closed, "StarRaceQualificationRewards");
        });
        // Cleared so that a later expiry no longer finds a popup to hide.
        rewardsPopup_ = nullptr;
        // The exchange reads the flag and resets it for the next visit. If the race expired, the
        // name and the ranking are skipped, since there is no race left to enter.
        if (!std::exchange(hasStarRaceExpired_, false)) {
            services.InputService().Deactivate();
            views_.CarView().ShowBlend(kQualifiedBlend);
            co_await UntilCalled(visit, [&](auto done) {
                // The wait has two ways to end: `done` is passed on directly, and also through the
                // ranking, which receives it as its own callback.
                race.Qualifier().ShowSetName(
                    visit, [this, done] { views_.Popups().LiveOps().ShowStarRaceRanking(done); }, done);
            });
        }
        // Reached with or without an expiry, so the map and the input are released in both cases.
        map.EnableMapInteraction();
        services.InputService().Activate();
    }

private:
    // An event's board has no button of its own on the map: its stars leave from the player's level.
    Vec2 StartPosition(const MapScreen& map) const {
        const MapInfoProvider& provider = map.Provider();
        const std::optional<LastGameInfo> last = views_.Services<LiveOpsViewServices>().PlayService().LastGameInfo();
        // Endless levels have their own button on the map, so the stars start there instead of at
        // a numbered level.
        if (last && last->gameType == GameType::EndlessLevels) return provider.EndlessLevelButtonPosition(true);
        const int maxLevel = views_.Services<LiveOpsViewServices>().EpisodeService().MaxLevel();
        // A board position outside 1 to maxLevel is no level on the map, so the player's current
        // level is used. With a maxLevel of 120, position 57 is taken as it is, while position 0
        // falls back to Level().
        const int level = last && last->boardPosition >= 1 && last->boardPosition <= maxLevel
                              ? last->boardPosition
                              : views_.ApplicationServices().GameStateService().Level();
        // The fallback can lie outside the map's range too: with a maxLevel of 120, a level of 121
        // starts from button 120.
        return provider.GetButtonPosition(std::clamp(level, 1, maxLevel));
    }

    // Completes when the last star has landed, whatever the order of landing. `stars` must be at
    // least 1, which Accept ensures, because with none allArrived would never be called.
    Task<> Fly(LifetimeRef visit, Vec2 from, int stars, IStarRaceIcon* icon) {
        IApplicationServices& services = views_.ApplicationServices();
        // Read once for all stars, so the whole group heads for the same point.
        const Vec2 to = icon->Position();
        co_await UntilCalled(visit, [&](auto allArrived) {
            // Shared by the callbacks of all the stars, which outlive this lambda. Three stars
            // count it down 3, 2, 1, 0, and the one that reaches 0 ends the wait.
            const auto left = std::make_shared<int>(stars);
            // With three stars the start times are 200, 350 and 500 milliseconds.
            for (int i = 0; i < stars; ++i) {
                services.Rx().DelayMilliseconds(
                    visit,
                    [this, visit, from, to, left, allArrived, icon] {
                        IApplicationServices& services = views_.ApplicationServices();
                        const Node star =
                            services.PrefabService().GetActive(kMapStar, views_.Get<MapScreen>().MapParent());
                        // Only x and y come from the start position; the star keeps the depth it
                        // has from its prefab.
                        star.SetLocalPosition(Vec3(from, star.LocalPosition().z));
                        // The two axes run as separate tweens with animation types of their own,
                        // so the path can curve. Landing is tied to the x tween alone.
                        services.TweenService().MoveY(visit, star, to.y, AnimationType::MapStarMoveY);
                        services.TweenService()
                            .MoveX(visit, star, to.x, AnimationType::MapStarMoveX)
                            .OnComplete([this, star, left, allArrived, icon] {
                                // The star goes back to the prefab service rather than being
                                // destroyed.
                                views_.ApplicationServices().PrefabService().Return(star);
                                const TimedContestState state = Progress(views_.ApplicationServices()).state;
                                // While competing, the title holds the rank, which the score would
                                // overwrite. The state is read at landing time, as it may have
                                // changed during the flight.
                                if (state == TimedContestState::Qualification || state == TimedContestState::Qualified)
                                    icon->UpdateStarsCount();
                                if (--*left == 0) allArrived();
                            });
                    },
                    kSpawnDelayMs + i * kDelayMs);
            }
        });
    }

    ICarViews& views_;
    // Set only while the prize popup is awaited; the expiry handler takes a null value to mean
    // that there is nothing to interrupt.
    PopupPtr rewardsPopup_;
    bool hasStarRaceExpired_ = false;
};

}  // namespace

// The icon is registered under IStarRaceIcon, the type that the entrance step looks up on each
// visit. The step itself goes into the entrance chain at StarRaceProgressSlot.
void CreateStarRaceViews(ICarViews& views) {
    views.Create<ISlotFactory, SlotFactory>(views);
    views.Create<IStarRaceIcon, StarRaceIcon>(views);
    views.Create<IVisitable, StarRaceProgressStep, StarRaceProgressSlot>(views);
}

// One references type serves the plain row and its gold, silver and bronze variants, so a member
// added to that type has to exist in all four templates. The same holds for the reward rows.
TemplateBindings StarRaceMapTemplates() {
    return {BindingOf<StarRaceIcon>(),
            BindingOf<StarRaceRankingSlotReferences>("BGBoxWhiteSlot"),
            BindingOf<StarRaceRankingSlotReferences>("BGBoxWhiteSlot_Gold"),
            BindingOf<StarRaceRankingSlotReferences>("BGBoxWhiteSlot_Silver"),
            BindingOf<StarRaceRankingSlotReferences>("BGBoxWhiteSlot_Bronze"),
            BindingOf<StarRaceRewardsSlotReferences>("BGBoxWhiteSlot_Rewards"),
            BindingOf<StarRaceRewardsSlotReferences>("BGBoxWhiteSlot_Rewards_Gold"),
            BindingOf<StarRaceRewardsSlotReferences>("BGBoxWhiteSlot_Rewards_Silver"),
            BindingOf<StarRaceRewardsSlotReferences>("BGBoxWhiteSlot_Rewards_Bronze"),
            BindingOf<StarRaceRewardSlotReferences>("Icon_Gift_Silver")};
}

}  // namespace Vantor
