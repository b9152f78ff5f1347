/*
 * Holds the player's current state and hands it out by reference. A load puts another object in
 * its place, so such a reference must not be kept across one. Loads and saves report through
 * events, because both can finish after the call that began them.
 */
#pragma once

#include "app/state/game_state/game_state_converter.h"
#include "app/state/game_state/local_game_state.h"

namespace Vantor {

class IAbTestService;
class IAnalyticsService;
class IApplication;
class IBoardService;
class ICarPlayerPrefsService;
class RxService;
class ISocialService;
class TimeService;
class ZEBGameStateProvider;

class GameStateService final : public IGameStateService {
public:
    // The peers wrapped in Late may not be made yet when the constructor runs, so it can only
    // store them.
    struct Peers {
        IApplication& app;
        RxService& rx;
        TimeService& time;
        ICarPlayerPrefsService& prefs;
        ISettingsService& settings;
        /// Made later.
        Late<IBoardService> boards;
        Late<ICoinsService> coins;
        /// Made later, and not in every container.
        Late<IAbTestService> abTest;
        Late<IAnalyticsService> analytics;
        Late<ISocialService> social;
    };

    GameStateService(LifetimeRef lifetime, Peers peers, ZEBGameStateProvider& remote);
    ~GameStateService() override;

    Event<>& OnGameStateSet() override { return onGameStateSet_; }
    Event<bool>& OnSave() override { return onSave_; }
    bool HasGameState() const override { return state_ != nullptr; }
    // Throws std::logic_error until a state has been installed; HasGameState tells beforehand.
    Vantor::GameState& GameState() const override;
    int Level() const override;

    void Load() override;
    void Save() override;
    void SaveAndSync() override;
    void CheckForGameStateFix() override;
    bool WasFixed(GameStateFix fix) const override { return converter_.WasFixed(fix); }

    void SetForceDisableAds(bool disable) override;
    void SetKestrelRageValuesMap(const std::string& configId, LiveOpValues values) override;
    void SetKestrelRageValuesMapState(const std::string& configId, std::string state) override;
    void ResetKestrelRageValuesMap(const std::string& configId) override;

    /// Raised after a load that found a cloud copy, with the user that analytics must go on as.
    Event<const std::string&>& OnCloudUserLoaded() { return onCloudUserLoaded_; }
    /// Takes the latest payment, in US cents.
    void UpdateExpectedNextPurchase(Money lastPrice);

    LifetimeRef Life() const { return lifetime_; }

private:
    using StatePointer = std::shared_ptr<Vantor::GameState>;

    bool CanSynchronize() const;
    StatePointer LoadLocal();
    Task<> LoadWithCloud();
    // Null stands for a player without a saved state. While the content is not set, this keeps the
    // state aside and runs again once it is.
    void Install(StatePointer state);
    StatePointer CreateNewPlayer() const;
    Task<> WriteAndSync();

    Peers peers_;
    ZEBGameStateProvider& remote_;
    LocalGameState local_;
    GameStateConverter converter_;
    StatePointer state_;  // shared with a cloud save in flight
    // True from SaveAndSync until the write in the next frame; state_ is not null while it holds.
    bool syncPending_ = false;
    Event<> onGameStateSet_;
    Event<bool> onSave_;
    Event<const std::string&> onCloudUserLoaded_;
    // Declared after the events and the state, so it is destroyed before them. waitingForContent_
    // is built from it and has to follow it.
    Lifetime lifetime_;
    Lifetime waitingForContent_{lifetime_};
};

}  // namespace Vantor
