#include "app/startup/pipeline/social_steps.h"

#include "app/contracts/foundation/i_measure_service.h"
#include "app/contracts/liveops/i_leaderboard_service.h"
#include "app/contracts/play/i_level_service.h"
#include "app/contracts/social/i_car_facebook_service.h"
#include "app/contracts/social/i_player_service.h"
#include "app/contracts/startup/http_requests.h"
#include "app/contracts/startup/i_version_service.h"
#include "app/contracts/state/i_game_state_service.h"

namespace Vantor {

namespace {

bool IsSocialOnline(const ICarServices& services) {
    return services.FacebookService().IsLoggedIn() && services.Version().VersionSynchronized();
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): both outlive `lifetime`.
Task<bool> Refresh(LifetimeRef lifetime, ISocialUpdater& updater, IMeasureService& measure, MeasureType timing) {
    const Lifetime listening(lifetime);
    const Completion<bool> outcome(lifetime);
    updater.OnSuccess().Subscribe(listening, [outcome] { outcome.Complete(true); });
    updater.OnFail().Subscribe(listening, [outcome] { outcome.Complete(false); });
    const Measured measured(measure, timing);
    updater.Update();
    co_return co_await outcome.GetTask();
}

}  // namespace

FacebookInitializerPromise::FacebookInitializerPromise(ICarServices& services)
    : Step(services, "FacebookInitializerPromise") {
    ICarFacebookService& facebook = services.FacebookService();
    if (facebook.IsInitialized()) {
        initialized_.Complete();
        return;
    }
    facebook.Init(Life(), [this, &facebook] {
        if (facebook.IsLoggedIn()) services_.PlayerService().Player().playerId = facebook.PlayerId();
        initialized_.Complete();
    });
}

UpdateLevelPromise::UpdateLevelPromise(ICarServices& services) : Step(services, "UpdateLevelPromise") {
    services.LevelService().OnLevelChanged().Subscribe(Life(), [this](int) { hasLevelChanged_ = true; });
}

Task<> UpdateLevelPromise::Run() {
    const IGameStateService& states = services_.GameStateService();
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
    if (!IsSocialOnline(services_) || !facebook.Updater().IsCompleted()) return CompletedTask(true);
    return Refresh(Life(), facebook.RequestUpdater(), services_.MeasureService(), MeasureType::RequestUpdater);
}

Task<> GetStarRaceLeaderboardDataPromise::Run() {
    ILeaderboardService& leaderboard = services_.StarRaceLeaderboardService();
    const Completion<bool> answer(Life());
    leaderboard.GetLeagueData(
        Life(), {[answer](const LeagueData&) { answer.Complete(true); }, [answer] { answer.Complete(false); }});
    if (co_await answer.GetTask()) leaderboard.GetPlayersFromPlayerBucket(Life(), {});
}

}  // namespace Vantor
