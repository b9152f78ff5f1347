/*
 * Covers the startup work that talks to Facebook and the game server: signing in, sending the
 * level, refreshing friends and fetching leaderboards. Two helpers turn callback interfaces into
 * awaitable booleans: `Refresh` for updaters that raise success or failure events, and `Answered`
 * for requests that take a pair of handlers. The social steps count being offline as success, so a
 * player without Facebook does not break the run.
 */
#include "app/startup/pipeline/social_steps.h"

#include "app/content/model/settings.h"
#include "app/foundation/measure_service.h"
#include "app/framework/server/z_game_server_league_model.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/startup/contracts/http_requests.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

namespace {

// A login alone is not enough: the version must be synchronized too before the social steps send
// anything.
bool IsSocialOnline(const ICarServices& services) {
    return services.FacebookService().IsLoggedIn() && services.Version().VersionSynchronized();
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): both outlive `lifetime`.
Task<bool> Refresh(LifetimeRef lifetime, ISocialUpdater& updater, MeasureService& measure, MeasureType timing) {
    // This child lifetime ends with the coroutine and drops both subscriptions, so a later refresh
    // on the same updater does not reach an old outcome.
    const Lifetime listening(lifetime);
    const Completion<bool> outcome(lifetime);
    updater.OnSuccess().Subscribe(listening, [outcome] { outcome.Complete(true); });
    updater.OnFail().Subscribe(listening, [outcome] { outcome.Complete(false); });
    const Measured measured(measure, timing);
    // The update starts last, since it may report before it returns, and the subscriptions and the
    // measurement must be in place by then.
    updater.Update();
    co_return co_await outcome.GetTask();
}

// Only whether it has come matters here: the service keeps what the answer says.
template <class Result, class Ask>
Task<bool> Answered(LifetimeRef lifetime, Ask ask) {
    // The handlers hold copies of this completion, so whichever of them is called finishes the
    // task awaited below.
    const Completion<bool> answer(lifetime);
    ask(ResponseHandler<Result>{[answer](const Result&) { answer.Complete(true); },
                                [answer] { answer.Complete(false); }});
    co_return co_await answer.GetTask();
}

}  // namespace

FacebookInitializerPromise::FacebookInitializerPromise(ICarServices& services)
    : Step(services, "FacebookInitializerPromise") {
    // Initialization starts in the constructor rather than in `Run`, so making the step early lets
    // the client work while other steps run.
    ICarFacebookService& facebook = services.FacebookService();
    if (facebook.IsInitialized()) {
        initialized_.Complete();
        return;
    }
    facebook.Init(Life(), [this, &facebook] {
        // The player takes over the Facebook id before the step completes, so whatever waits for
        // this step already sees it.
        if (facebook.IsLoggedIn()) services_.PlayerService().Player().playerId = facebook.PlayerId();
        initialized_.Complete();
    });
}

UpdateLevelPromise::UpdateLevelPromise(ICarServices& services) : Step(services, "UpdateLevelPromise") {
    services.LevelService().OnLevelChanged().Subscribe(Life(), [this](int) { hasLevelChanged_ = true; });
}

Task<> UpdateLevelPromise::Run() {
    const IGameStateService& states = services_.GameStateService();
    // The flag starts as true, so the first run that gets past the other checks sends the level
    // even if it has not changed.
    if (!hasLevelChanged_ || !states.HasGameState() || !IsSocialOnline(services_)) co_return;
    const UpdateLevelRequest request(services_.FacebookService().PlayerId(), states.GameState().Level());
    services_.HttpService().SendAsync(Life(), request).Then(Life(), [this](const auto& answer) {
        if (answer) hasLevelChanged_ = false;
    });
}

Task<bool> UpdateSocialPromise::Attempt() {
    if (!IsSocialOnline(services_)) return CompletedTask(true);
    return Refresh(Life(), services_.FacebookService().Updater(), services_.MeasureService(),
                   MeasureType::FacebookUpdater);
}

Task<bool> UpdateSocialRequestPromise::Attempt() {
    ICarFacebookService& facebook = services_.FacebookService();
    // Requests are refreshed only after the friends' updater has completed. Otherwise the step
    // succeeds without asking, and a later run can try again.
    if (!IsSocialOnline(services_) || !facebook.Updater().IsCompleted()) return CompletedTask(true);
    return Refresh(Life(), facebook.RequestUpdater(), services_.MeasureService(), MeasureType::RequestUpdater);
}

Task<> GetStarRaceLeaderboardDataPromise::Run() {
    ILeaderboardService& leaderboard = services_.StarRaceLeaderboardService();
    const bool answered = co_await Answered<LeagueData>(
        Life(), [&](auto handler) { leaderboard.GetLeagueData(Life(), std::move(handler)); });
    // The bucket is asked for only after the league data has come. Its answer is not awaited, so
    // the step ends here.
    if (answered) leaderboard.GetPlayersFromPlayerBucket(Life(), {});
}

Task<> GetGrandPrixLeaderboardDataPromise::Run() {
    const auto& config = services_.SettingsService().Content().goldenGrandPrix;
    if (!config || !config->enable || config->leagueId.empty()) co_return;
    ILeaderboardService& league = services_.GrandPrixLeaderboardService();
    // The result is ignored on purpose: a failed answer still lets the next request go out, but no
    // request starts before the previous one has ended.
    co_await Answered<LeagueData>(Life(), [&](auto handler) { league.GetLeagueData(Life(), std::move(handler)); });
    co_await Answered<LeaguePlayersList>(
        Life(), [&](auto handler) { league.GetPlayersFromPlayerBucket(Life(), std::move(handler)); });
    co_await Answered<LeagueProfileInfo>(
        Life(), [&](auto handler) { league.GetLeaguePlayerProfile(Life(), std::move(handler)); });
}

}  // namespace Vantor
