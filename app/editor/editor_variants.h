/*
 * Answers the game's state, boost, unlock and board contracts with fixed values, so that game code
 * runs unchanged on a board under test. Notifications and most setters have empty bodies, and the
 * events exist to be subscribed to but are not raised by these classes. Requests for something the
 * editor lacks throw `std::logic_error`, which exposes an unexpected dependency at once. Apart
 * from subscriptions, what can change is the boost click flag and whatever callers write through
 * the game state reference.
 */
#pragma once

#include "app/play/contracts/i_boost_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_game_state_service.h"

// What the game's own code asks of the player while a board is test-played: a state kept in memory alone, every
// booster without limit, every feature unlocked, and no map. Nothing is saved or sent.
namespace Vantor::Editor {

class EditorGameStateService final : public IGameStateService {
public:
    /// The boosters that test play offers, each as many as a count can hold.
    EditorGameStateService();

    Event<>& OnGameStateSet() override { return onGameStateSet_; }
    Event<bool>& OnSave() override { return onSave_; }
    // True from construction on, because the constructor creates the state; no `Load` has to come
    // first.
    bool HasGameState() const override { return true; }
    // A const method that hands out a mutable state: callers can write to it, and their changes
    // last as long as this service does.
    Vantor::GameState& GameState() const override { return *state_; }
    int Level() const override { return 0; }
    void Load() override {}
    void Save() override {}
    void SaveAndSync() override {}
    void CheckForGameStateFix() override {}
    bool WasFixed(GameStateFix) const override { return false; }
    void SetForceDisableAds(bool) override {}
    void SetKestrelRageValuesMap(const std::string&, LiveOpValues) override {}
    void SetKestrelRageValuesMapState(const std::string&, std::string) override {}
    void ResetKestrelRageValuesMap(const std::string&) override {}

private:
    // Set once by the constructor and not replaced in this class, so references from `GameState`
    // stay valid for the service's lifetime.
    std::unique_ptr<Vantor::GameState> state_;
    Event<> onGameStateSet_;
    Event<bool> onSave_;
};

class EditorBoostService final : public IBoostService {
public:
    Event<BoostType, int>& OnBoostChanged() override { return onBoostChanged_; }
    Event<BoostType>& OnShowBuyBoost() override { return onShowBuyBoost_; }
    bool CanClickBoost() const override { return canClickBoost_; }
    // The one setter here with an effect: it lets game code block boost clicks for a while and
    // allow them again.
    void SetCanClickBoost(bool value) override { canClickBoost_ = value; }
    void BoostClicked(BoostType, int) override {}
    void Add(BoostType, int) override {}
    void SetBoostAmount(BoostType, int) override {}
    // Use costs nothing, which agrees with `IsInfinite` returning true for every type.
    void BoostUsed(BoostType) override {}
    void Buy(const BoostPack&) override {}
    bool IsUnlocked(BoostType) const override { return true; }
    bool IsNewBoosterFlowApplicable(BoostType) const override { return false; }
    void SetInfinite(BoostType, bool) override {}
    bool IsInfinite(BoostType) const override { return true; }

private:
    Event<BoostType, int> onBoostChanged_;
    Event<BoostType> onShowBuyBoost_;
    bool canClickBoost_ = true;
};

class EditorUnlocker final : public IUnlocker {
public:
    Event<UnlockState>& OnUnlock() override { return onUnlock_; }
    Event<>& OnGameStateSetLocked() override { return onLocked_; }
    UnlockState State() const override { return UnlockState::Full; }
    // `State` is already `Full`, so a call here means that game code tried to advance an unlock,
    // and it fails loudly.
    void Unlock(UnlockState) override { throw std::logic_error("The editor unlocks nothing"); }

private:
    Event<UnlockState> onUnlock_;
    Event<> onLocked_;
};

class EditorUnlockService final : public IUnlockService {
public:
    // The return type is a reference, so there is no null to give back for a feature that has no
    // unlocker.
    IUnlocker& Spin() override { throw std::logic_error("The editor has no spin"); }
    IUnlocker& Garage() override { return garage_; }
    IUnlocker& RewardRush() override { throw std::logic_error("The editor has no reward rush"); }
    bool IsStartBoostGiven(BoostType) const override { return true; }
    void StartBoostGiven(BoostType) override {}

private:
    EditorUnlocker garage_;
};

/// The editor reads boards from the storage, never from the map.
class EditorBoardService final : public IBoardService {
public:
    int MaxPosition() const override { return 0; }
    int FirstHardPosition() const override { return 0; }
    const std::vector<std::shared_ptr<Board>>& SortedMapBoards() const override { return none_; }
    std::shared_ptr<Board> GetBoard(int) override { throw std::logic_error("The editor has no map"); }
    std::shared_ptr<Board> GetBoardById(int) override { throw std::logic_error("The editor has no map"); }
    bool TrySwapBoardsOnMap(const std::vector<int>&, const std::vector<int>&) override {
        throw std::logic_error("The editor has no map");
    }

private:
    // Stays empty; it is a member so that `SortedMapBoards` can return a reference that outlives
    // the call.
    std::vector<std::shared_ptr<Board>> none_;
};

}  // namespace Vantor::Editor
