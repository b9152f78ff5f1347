/*
 * Keeps the player's state, loading it from the device and, when online and signed in, from the
 * cloud. Both ways of loading end in Install, which waits for the content, makes a new player if
 * there is no state, applies the fixes and announces the result. Save writes to the device at
 * once; SaveAndSync puts the write off to the next frame and then sends the state to the cloud as
 * well.
 */
#include "app/state/game_state/game_state_service.h"

#include <span>

#include "app/foundation/contracts/i_application.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/game_state/game_state_merger.h"
#include "app/state/game_state/zeb_game_state_provider.h"
#include "app/state/peers.h"
#include "app/state/storage/car_player_pref_service.h"
#include "shared/list.h"

namespace Vantor {

namespace {

Money AverageOfLastTen(std::span<const PaymentHistory> payments) {
    if (payments.empty()) return {};
    // With 12 payments this takes the third to the twelfth; with 4 it takes them all and the sum
    // is divided by 4.
    const auto last = payments.last(std::min<std::size_t>(payments.size(), 10));
    return List::Sum(last, &PaymentHistory::priceUsd) / Money(std::ssize(last));
}

/// Another user's cloud copy replaces the local one.
std::shared_ptr<GameState> Combine(std::shared_ptr<GameState> cloud, std::shared_ptr<GameState> local) {
    if (!cloud) return local;
    if (!local || !GameStateMerger::IsSameUser(*cloud, *local)) return cloud;
    GameStateMerger::Merge(*cloud, *local);
    return local;
}

}  // namespace

GameStateService::GameStateService(LifetimeRef lifetime, Peers peers, ZEBGameStateProvider& remote)
    : peers_(peers),
      remote_(remote),
      local_(peers.prefs),
      converter_({.settings = peers.settings, .coins = peers.coins}),
      lifetime_(lifetime) {}

GameStateService::~GameStateService() {
    // The frame that would have written it never comes.
    if (syncPending_) local_.Save(*state_);
}

GameState& GameStateService::GameState() const {
    if (!state_) throw std::logic_error("The game state has not been loaded");
    return *state_;
}

int GameStateService::Level() const {
    const int endless = peers_.settings.GetGatekeeper().endlessLevelActive ? 1 : 0;
    // With 100 positions and a player at level 130 this gives 100, or 101 when the endless level
    // is on.
    return std::min(GameState().Level(), peers_.boards->MaxPosition() + endless);
}

// Does not wait for the cloud, so callers learn from OnGameStateSet when the state is there.
void GameStateService::Load() {
    if (CanSynchronize()) {
        LoadWithCloud();
    } else {
        Install(LoadLocal());
    }
}

void GameStateService::Save() {
    // Listeners hear false also when nothing had changed, not just when the write failed.
    onSave_.Invoke(state_ && local_.HasChanged(*state_) && local_.Save(*state_));
}

void GameStateService::SaveAndSync() {
    // The state is tested first, so syncPending_ is not raised without one; the destructor and
    // LoadLocal dereference state_ on the strength of that. Further calls before the next frame
    // find the flag raised and share its write.
    if (!state_ || std::exchange(syncPending_, true)) return;
    peers_.rx.NextFrame(lifetime_, [this] { WriteAndSync(); });
}

void GameStateService::CheckForGameStateFix() {
    if (!GameStateConverter::ShouldFix(GameState().conversion)) return;
    converter_.Fix(GameState());
    Save();
}

void GameStateService::SetForceDisableAds(bool disable) {
    GameState().forceDisableAds = disable;
    Save();
}

void GameStateService::SetKestrelRageValuesMap(const std::string& configId, LiveOpValues values) {
    GameState().kestrelRageValuesMap[configId] = std::move(values);
    Save();
}

void GameStateService::SetKestrelRageValuesMapState(const std::string& configId, std::string state) {
    GameState().kestrelRageValuesMap.At(configId).state = std::move(state);
    Save();
}

void GameStateService::ResetKestrelRageValuesMap(const std::string& configId) {
    GameState().kestrelRageValuesMap.Remove(configId);
    Save();
}

void GameStateService::UpdateExpectedNextPurchase(Money lastPrice) {
    const Money candidate = std::max(lastPrice, AverageOfLastTen(GameState().paymentHistories));
    const auto cents = static_cast<float>(candidate.ToDouble());
    float& expected = GameState().expectedNextPurchase;
    // With 499 expected, a last price of 199 and an average of 300, the candidate is 300: the 499
    // stays unless enpSegmentDegradation lets the value fall.
    if (cents > expected || peers_.settings.GetGatekeeper().enpSegmentDegradation) expected = cents;
}

bool GameStateService::CanSynchronize() const {
    return peers_.app.InternetReachable() && Vantor::Peers::IsSignedIn(peers_.social);
}

GameStateService::StatePointer GameStateService::LoadLocal() {
    // What waits for the next frame's write would be lost with the state that is about to be replaced.
    if (syncPending_) local_.Save(*state_);
    return local_.Load();
}

Task<> GameStateService::LoadWithCloud() {
    const StatePointer cloud = co_await remote_.Load();
    // Read before Install, which may give this same object the analytics user's id; a cloud copy
    // without a user would then look as if it had named one.
    const std::string cloudUser = cloud ? cloud->userId.value_or("") : "";
    // The local copy is read only after the cloud has answered, so it includes what was saved
    // during the wait.
    Install(Combine(cloud, LoadLocal()));
    if (!cloudUser.empty()) onCloudUserLoaded_.Invoke(cloudUser);
}

void GameStateService::Install(StatePointer state) {
    // Drops an earlier load that still waits for the content, so that the latest one wins.
    waitingForContent_.Renew();
    if (ISettingsService& settings = peers_.settings; !settings.ContentSet()) {
        settings.OnSettingsSet().Subscribe(waitingForContent_, [this, state] { Install(state); });
        return;
    }
    state_ = state ? std::move(state) : CreateNewPlayer();
    if (!state_->userId) state_->userId = Vantor::Peers::AnalyticsUserId(peers_.analytics);
    // Needs state_ in place, because it reaches the state through GameState(), which throws
    // without one.
    CheckForGameStateFix();
    peers_.prefs.SaveString(CarPlayerPrefService::kDeviceIdKey, state_->advertisingId.value_or(""));
    const std::vector<PaymentHistory>& payments = state_->paymentHistories;
    UpdateExpectedNextPurchase(payments.empty() ? Money() : payments.back().priceUsd);
    onGameStateSet_.Invoke();
}

GameStateService::StatePointer GameStateService::CreateNewPlayer() const {
    const Parameters& parameters = peers_.settings.GetParameters();
    auto state = std::make_shared<Vantor::GameState>();
    state->stats.coins = parameters.startCoins;
    state->stats.lifes = parameters.maxLifes;
    state->stats.fuels = parameters.maxFuels;
    state->stats.dailySpinDailyCapLeft = parameters.dailySpinDailyCap;
    state->stats.firstLogin = peers_.time.Time();
    state->playerProgress.UnlockNextLevel();
    state->conversion = converter_.MaxConversionLevel();
    state->testId = Vantor::Peers::TestId(peers_.abTest);
    state->rewardGrantedForClientVersion = peers_.app.Version();
    return state;
}

Task<> GameStateService::WriteAndSync() {
    // Lowered before the cloud save is awaited, so that a change made meanwhile can schedule a
    // write of its own.
    syncPending_ = false;
    const bool written = local_.Save(*state_);
    // Being offline or signed out does not count as a failure; the local write then decides alone.
    const bool synchronized = !CanSynchronize() || co_await remote_.Save(state_);
    onSave_.Invoke(written && synchronized);
}

}  // namespace Vantor
