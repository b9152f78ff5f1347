/*
 * Loads and saves the cloud's copy of the state, and carries out the sign-in changes that decide
 * whose copy that is. During a login or logout isWaitingForServer_ is raised and Fetch holds loads
 * back, so a request has to end in LiftWaitFlag whatever its outcome. Save does not wait at first,
 * but on a conflict it fetches the cloud's copy, merges it into the caller's state and uploads
 * again.
 */
#include "app/state/game_state/zeb_game_state_provider.h"

#include <fmt/format.h>

#include "app/foundation/time_utils.h"
#include "app/framework/server/responses.h"
#include "app/state/game_state/game_state_merger.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

// The answer code for a network id that no profile is linked to. Login and logout test it before
// the status.
constexpr int kNotLinked = 204;
constexpr int kMaxSaveRounds = 3;

/// Whether it succeeded; a failure is logged after `failure`.
bool Check(const CloudAnswer& answer, std::string_view failure) {
    if (!answer.Succeeded()) Log::Error(std::string(failure) + EnumName(answer.status));
    return answer.Succeeded();
}

}  // namespace

Task<std::shared_ptr<GameState>> ZEBGameStateProvider::Load() {
    co_return (co_await Fetch()).state;
}

Task<ZEBGameStateProvider::CloudCopy> ZEBGameStateProvider::Fetch() {
    // A loop, because another sign-in change may have raised the flag again before this resumes.
    for (;;) {
        Log::Info(fmt::format("Gamestate load requested. Waiting: {0}", isWaitingForServer_ ? "True" : "False"));
        if (!isWaitingForServer_) break;
        const Completion<> lifted(lifetime_);
        onWaitingLifted_.Once(lifetime_, [lifted] { lifted.Complete(); });
        co_await lifted.GetTask();
    }
    const CloudAnswer answer = co_await profile_.GetPrivateData();
    if (!answer.Succeeded()) {
        Log::Error(fmt::format("Gamestate load from server failed, response status: {0} {1}", EnumName(answer.status),
                               answer.code));
        co_return {};
    }
    if (answer.data.empty()) {
        Log::Warning("Gamestate load from server response Success, but data is null or empty!");
        // Known to be empty, unlike the default copy above, which says that the cloud could not be
        // read.
        co_return {.known = true};
    }
    CloudCopy copy;
    copy.known = Log::Catch("The cloud's game state is damaged", [&] {
        // When the text parses to no state the copy still counts as known; damaged text does not.
        if (auto state = JSON::Parse<std::optional<GameState>>(answer.data)) {
            copy.state = std::make_shared<GameState>(std::move(*state));
        }
        Log::Info("Gamestate load from server Success");
    });
    // The next save will replace it.
    if (!copy.known)
        Log::Catch("Keeping the damaged state", [&] { files_.Write("CloudGameState.damaged", answer.data); });
    co_return copy;
}

Task<bool> ZEBGameStateProvider::Save(std::shared_ptr<GameState> state) {
    // Allows three uploads with two resolutions between them: a conflict in round 3 goes to Check
    // and gives false.
    for (int round = 1;; ++round) {
        TimeUtils& clock = clock_;
        // Stamped anew in each round, since a merge puts the cloud's date into the state.
        state->cognitoLastModifiedDate = clock.Time() + clock.UtcOffset();
        const CloudAnswer answer = co_await profile_.SetPrivateData(JSON::Stringify(*state, {.writeNulls = true}));
        if (answer.status != CloudStatus::Conflict || round == kMaxSaveRounds) {
            if (answer.Succeeded()) Log::Info("Gamestate save to server response Success");
            co_return Check(answer, "Gamestate Set failed, response status: ");
        }
        if (!co_await ResolveConflict(state)) co_return false;
    }
}

Task<bool> ZEBGameStateProvider::ResolveConflict(std::shared_ptr<GameState> state) {
    Log::Warning("Gamestate conflict detected, resolving");
    const CloudCopy cloud = co_await Fetch();
    // If the conflict were marked as resolved without knowing what the cloud holds, the next
    // upload could overwrite progress that was never merged.
    if (!cloud.known) co_return false;
    if (cloud.state && !GameStateMerger::IsSameUser(*cloud.state, *state)) {
        Log::Warning("The cloud's game state is another player's, so it stays as it is");
        co_return false;
    }
    // Done before the conflict is marked as resolved, so the next upload carries the cloud's
    // progress. The caller shares this object and sees the merged values at once.
    if (cloud.state) GameStateMerger::Merge(*cloud.state, *state);
    Log::Info("There was a conflict. Merging");
    if (!Check(co_await profile_.MarkConflictsAsResolved(), "Conflict Resolution failed, response status: "))
        co_return false;
    Log::Info("Conflict Resolution successful, saving resolved gamestate");
    co_return true;
}

void ZEBGameStateProvider::HandleSocialLogin(std::string networkId, NetworkProvider provider, OnDone onDone) {
    Log::Info(fmt::format("ZEB Social login: {0} from {1}", networkId, EnumName(provider)));
    isWaitingForServer_ = true;
    // A newer login replaces one that still waits for the profile to start.
    postponedLogin_.Renew();
    if (profile_.IsInitialized()) {
        LogIn(std::move(networkId), provider, std::move(onDone));
        return;
    }
    // While the profile service keeps failing to start, loads go on with the local copy. The completion waits for
    // the link itself: a caller that keeps the sign-in owed until then must not hear of it before.
    profile_.OnInitialized().Subscribe(postponedLogin_, [this, networkId, provider, onDone](bool ready) {
        // The subscription stays after a failed start, so a later success still logs in. The call
        // below then raises the flag again, and its Renew ends this subscription.
        if (!ready) return LiftWaitFlag();
        HandleSocialLogin(networkId, provider, onDone);
    });
}

Task<> ZEBGameStateProvider::LogIn(std::string networkId, NetworkProvider provider, OnDone onDone) {
    const CloudAnswer answer = co_await profile_.RestoreLocalProfile(networkId, provider);
    // A network that is not linked goes on to Link, whose outcome becomes that of the whole login.
    if (answer.code == kNotLinked) co_return FinishRequest(co_await Link(networkId, provider), onDone);
    if (answer.Succeeded()) Log::Info("ZGameServer Profile restored, local id: " + profile_.LocalPlayerID());
    FinishRequest(Check(answer, "ZGameServer RestoreLocalProfile request failed, status: "), onDone);
}

Task<bool> ZEBGameStateProvider::Link(std::string networkId, NetworkProvider provider) {
    Log::Info(fmt::format("ZGameServer profile not linked. Linking: {0} from {1}", networkId, EnumName(provider)));
    if (profile_.LocalPlayerID() == networkId) co_return false;
    co_await profile_.RemoveNetwork(profile_.LocalPlayerID(), provider);
    const CloudAnswer answer = co_await profile_.ForceAddProfileNetwork(networkId, provider);
    if (answer.Succeeded()) Log::Info("ZGameServer Profile linked " + profile_.LocalPlayerID() + " - " + networkId);
    co_return Check(answer, "ZGameServer ForceAddProfileNetwork request failed, status: ");
}

void ZEBGameStateProvider::HandleSocialLogout(std::string networkId, NetworkProvider provider, OnDone onDone) {
    isWaitingForServer_ = true;
    // A login still waiting for the profile would otherwise sign the player in again after the
    // logout.
    postponedLogin_.Renew();
    LogOut(std::move(networkId), provider, std::move(onDone));
}

Task<> ZEBGameStateProvider::LogOut(std::string networkId, NetworkProvider provider, OnDone onDone) {
    const CloudAnswer answer = co_await profile_.RemoveNetwork(networkId, provider);
    if (answer.code == kNotLinked) Log::Info("ZGameServer profile not linked.");
    // The code is tested first so that a missing link is not logged as an error; onDone is not
    // called for it either.
    FinishRequest(answer.code != kNotLinked && Check(answer, "ZGameServer RemoveNetwork request failed, status: "),
                  onDone);
}

void ZEBGameStateProvider::FinishRequest(bool succeeded, const OnDone& onDone) {
    // Runs before the waiting loads are let go, and inside Catch so that a throw does not leave
    // them waiting.
    if (succeeded && onDone) Log::Catch("After a change of sign-in", onDone);
    LiftWaitFlag();
}

void ZEBGameStateProvider::LiftWaitFlag() {
    // Lowered before the event, because a woken load tests the flag again and would otherwise go
    // back to waiting.
    isWaitingForServer_ = false;
    onWaitingLifted_.Invoke();
}

}  // namespace Vantor
