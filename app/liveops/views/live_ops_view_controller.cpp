/*
 * Runs the map-side control of the live events: a countdown for each event, the intros that greet
 * the player, and the popups that open by themselves at the start or on the map. Each controller
 * listens to its event's manager, and the introductors and some controllers register actions with
 * the entrance service, which return true only when a popup has opened. LiveOpsViewController
 * builds them all and wires each to its event, its preference key and its popup. Subscriptions and
 * registrations are tied to life_, so they end with the object that made them.
 */
#include "app/liveops/views/live_ops_view_controller.h"

#include <fmt/format.h>

#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/model/content/parameters.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

// The countdown

template <class T>
BaseLiveOpViewController<T>::BaseLiveOpViewController(IApplicationServices& services, ILiveOpManager<T>& manager)
    : services_(services), manager_(manager) {
    // No tick until the first change: the activator sets the occurrence after the views exist.
    manager.OnChanged().Subscribe(life_, [this](const LiveOpEntity<T>& entity) { OnEntityChanged(entity); });
}

// Restarts the countdown for each change of occurrence. Resetting the interval first stops the old
// ticker, so two never run side by side, and an empty entity leaves none running.
template <class T>
void BaseLiveOpViewController<T>::OnEntityChanged(const LiveOpEntity<T>& entity) {
    interval_.reset();
    if (entity.IsEmpty()) return;
    // A fresh lifetime for the new ticker: the next reset ends it and nothing else.
    interval_.emplace();
    const auto updateTime = [this](std::int64_t) {
        // The time is worked out only if someone is listening, as the ticker runs for the whole
        // occurrence, even with no popup open.
        if (onTimeChanged_.HasHandlers()) onTimeChanged_.Invoke(RemainingTime());
    };
    services_.Rx().IntervalMilliseconds(*interval_, updateTime, kTimeLeftTickMilliseconds);
}

// Milliseconds until the finish, or 0 without an occurrence. The difference is not clamped: if the
// finish has passed and the entity is still set, the result is negative, so 10,000 read at 12,000
// gives -2,000.
template <class T>
std::int64_t BaseLiveOpViewController<T>::RemainingTime() const {
    const LiveOpEntity<T> entity = manager_.Entity();
    if (entity.IsEmpty()) return 0;
    return entity.duration.FinishTime() - services_.TimeService().Time();
}

// The intro

template <class T>
LiveOpIntroductor<T>::LiveOpIntroductor(IApplicationServices& services, const LiveOpsViewServices& events,
                                        ILiveOpManager<T>& manager, IntroductorTraits traits)
    : services_(services), manager_(manager), traits_(std::move(traits)) {
    EntranceRegisterActionService& entrance = events.EntranceRegisterActionsService();
    // The same action serves the entrance and the deep link, so a link also respects the cooldown
    // and the other conditions.
    const auto action = [this] { return ShowIntroIfShould(false); };
    // No list means every list: the intro may greet the player at the start and at each visit to the map.
    entrance.Register(life_, action, traits_.order, {});
    if (traits_.deepLink != DeepLink::none) entrance.RegisterDeepLink(life_, action, traits_.deepLink);
}

// True once less than the barrier is left, and also after the finish. With a barrier of 30
// minutes, 1,800,000 ms, an event with 1,799,999 ms left is ending and one with exactly 1,800,000
// ms left is not.
template <class T>
bool LiveOpIntroductor<T>::IsEnding(const LiveOpEntity<T>& entity) const {
    constexpr std::int64_t barrier = kIntroShowBarrierInMinutes * 60 * 1000;
    return entity.duration.FinishTime() < services_.TimeService().Time() + barrier;
}

template <class T>
bool LiveOpIntroductor<T>::IsOnCooldown() const {
    // Stored as 32-bit seconds: read unsigned, so that the stamp goes on counting past 2038.
    const auto stored = static_cast<std::uint32_t>(services_.PlayerPrefs().GetInt(traits_.lastShowTimePrefKey, 0));
    const std::int64_t interval = services_.SettingsService().GetParameters().eventIntroPopupInterval;
    // The stamp is widened to 64 bits before it is multiplied, as the product would not fit in 32.
    // With a modifier of 1000, a stamp of 1,000 s and an interval of 60,000 ms, the cooldown lasts
    // up to and including 1,060,000 ms. An intro that was never shown reads as stamp 0, so its
    // cooldown runs from the epoch.
    return services_.TimeService().Time() <= static_cast<std::int64_t>(stored) * kTimestampModifier + interval;
}

// The tutorial flag overrides the ending, cooldown and canShow checks, but not the empty one: with
// no occurrence there is nothing to introduce.
template <class T>
bool LiveOpIntroductor<T>::ShowIntroIfShould(bool isTutorial) {
    const LiveOpEntity<T> entity = manager_.Entity();
    if (entity.IsEmpty()) return false;
    // An unset canShow counts as permission, so only events with a condition of their own need to
    // supply one.
    const bool should = !IsEnding(entity) && !IsOnCooldown() && (!traits_.canShow || traits_.canShow());
    if (!should && !isTutorial) return false;
    // Only a popup that opened has introduced the event, and ends the entrance's search.
    if (traits_.showIntro() == nullptr) return false;
    const std::int64_t seconds = services_.TimeService().Time() / kTimestampModifier;
    // Casting through unsigned keeps all 32 bits in the signed preference. A time of 3,000,000,000
    // s is saved as -1,294,967,296, and IsOnCooldown reads it back as 3,000,000,000. Tutorial
    // showings are stamped too and start the cooldown.
    services_.PlayerPrefs().SaveInt(traits_.lastShowTimePrefKey, static_cast<int>(static_cast<std::uint32_t>(seconds)));
    return true;
}

// The counterpart of the intro: it is true only while the intro is on cooldown, so as long as an
// intro is still due by time, this stays false. canShow is not asked here.
template <class T>
bool LiveOpIntroductor<T>::ShowMapIfShould() {
    const LiveOpEntity<T> entity = manager_.Entity();
    return !entity.IsEmpty() && !IsEnding(entity) && IsOnCooldown();
}

// The progress event

ProgressEventViewController::ProgressEventViewController(IApplicationServices& services, LiveOpsViewServices events,
                                                         IProgressEvent& event, ICarViews& views)
    : BaseLiveOpViewController(services, event.Manager()), events_(events), event_(event), views_(views) {
    EntranceRegisterActionService& entrance = events_.EntranceRegisterActionsService();
    // Both actions share one order but sit in different lists: the map visit hands out rewards,
    // while the startup shows the event itself.
    entrance.Register(life_, [this] { return ShowPopupIfCan(); }, EntranceOrder::ProgressEventPopup,
                      {EntranceListType::Map});
    entrance.Register(life_, [this] { return ShowPopupOnStartup(); }, EntranceOrder::ProgressEventPopup,
                      {EntranceListType::Startup});
}

bool ProgressEventViewController::ShowPopupIfCan() {
    if (event_.Entity().IsEmpty()) return false;
    const ProgressEventState state = event_.ProgressManager().Progress().state;
    // In these two states there is no finished step to reward. Any other state goes on to the
    // reward popup.
    if (state == ProgressEventState::InProgress || state == ProgressEventState::Default) return false;
    const std::vector<Reward> rewards = event_.CurrentProgressEventStepRewards();
    // The guard ties the callback to life_, so closing the popup after this controller is gone
    // does not reach a dead object.
    const PopupPtr popup =
        views_.Popups().Shop().ShowReward(rewards, life_.Guard([this] { OnRewardsPopupClosed(); }), "EventYourReward");
    // The prize is reported only if its popup opened; otherwise the entrance goes on and a later
    // visit to the map can try again.
    if (popup == nullptr) return false;
    events_.EventAnalytics<IProgressEventAnalytics>().PrizeGranted(rewards);
    return true;
}

// The progress is saved before the activator moves the event on, and the entity is read again
// afterwards, because the update may have replaced or emptied it.
void ProgressEventViewController::OnRewardsPopupClosed() {
    Services().GameStateService().Save();
    event_.Activator().TryUpdateLiveOp();
    // The last step may have ended the event: then there is nothing left to show.
    if (!event_.Entity().IsEmpty()) views_.Popups().LiveOps().ShowProgressEvent();
}

bool ProgressEventViewController::ShowPopupOnStartup() {
    // A reference on purpose: the flag set below must land in the stored progress that Save
    // writes.
    ProgressEventProgress& progress = event_.ProgressManager().Progress();
    if (progress.alreadyShownOnStartup || event_.Entity().IsEmpty()) return false;
    if (views_.Popups().LiveOps().ShowProgressEvent() == nullptr) return false;
    // Set only after the popup has opened, so a start at which it could not open does not use up
    // the one showing.
    progress.alreadyShownOnStartup = true;
    Services().GameStateService().Save();
    event_.Activator().TryUpdateLiveOp();
    return true;
}

// The star race

StarRaceViewController::StarRaceViewController(IApplicationServices& services, IStarRace& race,
                                               std::unique_ptr<ILiveOpIntroductor> introductor,
                                               IStarRaceResultPresenter& presenter)
    : LiveOpViewController(services, race.Manager(), std::move(introductor)), presenter_(presenter) {}

// Qualification and Qualified give the score against the target: 3 stars of 10 read "3/10". Every
// other state gives just "3", as the score no longer counts towards a threshold.
std::string StarRaceViewController::GetScore() const {
    const StarRaceProgress& progress = Services().GameStateService().GameState().starRaceProgress;
    if (progress.state == TimedContestState::Qualification || progress.state == TimedContestState::Qualified) {
        const LiveOpEntity<StarRaceModel> entity = Manager().Entity();
        // An entity without a model yields a target of 0 instead of a null access, so the text
        // would be "3/0".
        const int starsToQualify = entity.model ? entity.model->starsToQualify : 0;
        return fmt::format("{}/{}", progress.score, starsToQualify);
    }
    return std::to_string(progress.score);
}

// The win streak

WinStreakEventViewController::WinStreakEventViewController(IApplicationServices& services,
                                                           const LiveOpsViewServices& events, IWinStreakEvent& event,
                                                           ICarViews& views)
    : BaseLiveOpViewController(services, event.Manager()), event_(event), views_(views) {
    EntranceRegisterActionService& entrance = events.EntranceRegisterActionsService();
    // The map action reacts to a tier that has risen, and the startup action to a player still on
    // tier 0, so each list needs its own check.
    entrance.Register(life_, [this] { return ShowMapPopupIfCan(); }, EntranceOrder::WinStreakEventPopup,
                      {EntranceListType::Map});
    entrance.Register(life_, [this] { return ShowStartupPopupIfCan(); }, EntranceOrder::WinStreakEventPopup,
                      {EntranceListType::Startup});
}

// The how-to-play popup has to come first: until the player has seen it, neither entrance opens
// the event popup by itself.
bool WinStreakEventViewController::IsReadyToShow() const {
    return event_.Service().IsEventActive() && event_.ProgressManager().Progress().hasSeenHowToPlayPopup;
}

bool WinStreakEventViewController::ShowMapPopupIfCan() {
    // Each visit to the map uses the raised flag up, whether or not the popup can open.
    const bool tierRose = event_.Service().AutoOpenOnTierIncrease();
    // The flag was copied before this line, since clearing it first would lose the rise that the
    // next line tests.
    event_.Service().SetAutoOpenOnTierIncrease(false);
    return tierRose && IsReadyToShow() && ShowWinStreakEventPopup();
}

bool WinStreakEventViewController::ShowStartupPopupIfCan() {
    // The opening stands last in the chain, so the popup is created only when the earlier
    // conditions hold. The result is false if it could not open.
    return IsReadyToShow() && event_.ProgressManager().GetCurrentTier() == 0 && ShowWinStreakEventPopup();
}

bool WinStreakEventViewController::ShowWinStreakEventPopup() {
    return views_.Popups().LiveOps().ShowWinStreakEventPopup({}, WinStreakPopupClickAction::OpenPreLevelWindow) !=
           nullptr;
}

// The controllers that every kind of event shares

namespace {

// For events that need nothing beyond a countdown and an intro. Both parts watch the same manager,
// and the controller takes ownership of the introductor. The star race is wired by hand, as it has
// a controller class of its own.
template <class T>
std::unique_ptr<LiveOpViewController<T>> MakeBoardEventController(IApplicationServices& services,
                                                                  const LiveOpsViewServices& events, ILiveOp<T>& event,
                                                                  IntroductorTraits traits) {
    auto introductor = std::make_unique<LiveOpIntroductor<T>>(services, events, event.Manager(), std::move(traits));
    return std::make_unique<LiveOpViewController<T>>(services, event.Manager(), std::move(introductor));
}

}  // namespace

LiveOpsViewController::LiveOpsViewController(ICarViews& views) {
    IApplicationServices& services = views.ApplicationServices();
    const auto events = views.Services<LiveOpsViewServices>();
    ILiveOpsService& liveOps = events.LiveOps();
    // Asked at each showing: the popups may be replaced while the run goes on.
    const auto popups = [&views]() -> ILiveOpsPopups& { return views.Popups().LiveOps(); };
    // Each event has its own preference key, so showing one intro does not put the others on
    // cooldown. The key is stored on the device: renaming it would lose the stamp and let the
    // intro appear again early.
    rewardRush_ = MakeBoardEventController(services, events, liveOps.RewardRush(),
                                           {.lastShowTimePrefKey = "happening_intro_last_show",
                                            .order = EntranceOrder::RewardRushIntroductor,
                                            .deepLink = DeepLink::event_short,
                                            .showIntro = [popups] { return popups().ShowRewardRushIntro(); }});
    rewardRushExtended_ =
        MakeBoardEventController(services, events, liveOps.RewardRushExtended(),
                                 {.lastShowTimePrefKey = "reward_rush_extended_intro_last_show",
                                  .order = EntranceOrder::RewardRushExtendedIntroductor,
                                  .deepLink = DeepLink::event_long,
                                  .showIntro = [popups] { return popups().ShowRewardRushExtendedIntro(); }});
    tropicalAdventure_ =
        MakeBoardEventController(services, events, liveOps.TropicalAdventure(),
                                 {.lastShowTimePrefKey = "tropical_adventure_extended_intro_last_show",
                                  .order = EntranceOrder::TropicalAdventureIntroductor,
                                  .deepLink = DeepLink::event_miniepisode,
                                  .showIntro = [popups] { return popups().ShowTropicalAdventureIntro(); }});
    progressEvent_ = std::make_unique<ProgressEventViewController>(services, events, liveOps.ProgressEvent(), views);

    // Kept by reference and captured by canShow below, so the star race must outlive its
    // introductor.
    IStarRace& race = liveOps.StarRace();
    // The one introductor here with a canShow: the intro invites the player to qualify, so it
    // stops once the qualifier reports that this is done. Its popup can also refuse to open away
    // from the map.
    auto starRaceIntroductor = std::make_unique<LiveOpIntroductor<StarRaceModel>>(
        services, events, race.Manager(),
        IntroductorTraits{.lastShowTimePrefKey = "starrace_intro_last_show",
                          .order = EntranceOrder::StarRaceIntroductor,
                          .showIntro = [popups] { return popups().ShowStarRaceIntro(); },
                          .canShow = [&race] { return !race.Qualifier().IsQualified(); }});
    starRace_ = std::make_unique<StarRaceViewController>(services, race, std::move(starRaceIntroductor),
                                                         liveOps.StarRaceResultPresenter());
    winStreakEvent_ = std::make_unique<WinStreakEventViewController>(services, events, liveOps.WinStreakEvent(), views);
}

LiveOpsViewController::~LiveOpsViewController() = default;

// The template bodies are in this source file, so each model used elsewhere must be instantiated
// here or the link fails. A new event needs its line too. The progress event and the win streak
// have no introductor, and so appear only in the first group.
template class BaseLiveOpViewController<RewardRushModel>;
template class BaseLiveOpViewController<RewardRushExtendedModel>;
template class BaseLiveOpViewController<TropicalAdventureModel>;
template class BaseLiveOpViewController<ProgressEventKestrelModel>;
template class BaseLiveOpViewController<StarRaceModel>;
template class BaseLiveOpViewController<WinStreakEventKestrelModel>;
template class LiveOpIntroductor<RewardRushModel>;
template class LiveOpIntroductor<RewardRushExtendedModel>;
template class LiveOpIntroductor<TropicalAdventureModel>;
template class LiveOpIntroductor<StarRaceModel>;

}  // namespace Vantor
