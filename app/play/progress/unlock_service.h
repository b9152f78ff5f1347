/*
 * Declares an unlocker for one feature and the service that owns three of them. An unlocker asks a
 * function for its level at every check, so a level that arrives later with the settings is still
 * taken up. The service hands its unlockers out by reference, so they live just as long as it
 * does.
 */
#pragma once

#include <functional>

#include "app/play/contracts/i_unlock_service.h"
#include "app/play/economy/reports.h"

namespace Vantor {

class IGameStateService;
class ILevelService;
class ISettingsService;
class IUpdateService;

/// Its state is not saved: each run finds it again from the player's level.
class Unlocker final : public IUnlocker {
public:
    Unlocker(LifetimeRef lifetime, ILevelService& levels, IGameStateService& state, UnlockType type,
             std::function<int()> unlockLevel);

    Event<UnlockState>& OnUnlock() override { return onUnlock_; }
    Event<>& OnGameStateSetLocked() override { return onGameStateSetLocked_; }
    UnlockState State() const override { return state_; }
    void Unlock(UnlockState state) override;

    void OnUpdateComplete();

private:
    bool IsReached() const;
    void OnLevelChanged(int level);
    void OnGameStateSet();

    ILevelService& levels_;
    IGameStateService& gameState_;
    const UnlockType type_;
    const std::function<int()> unlockLevel_;
    UnlockState state_ = UnlockState::None;
    Event<UnlockState> onUnlock_;
    Event<> onGameStateSetLocked_;
    // Both are kept so that they can be cancelled when the feature opens, and checked before
    // subscribing anew.
    Subscription levelChanged_;
    Subscription gameStateSet_;
    Lifetime lifetime_;
};

class UnlockService final : public IUnlockService {
public:
    struct Peers {
        ILevelService& levels;
        IGameStateService& state;
        ISettingsService& settings;
        IUpdateService& update;
        ReportPeers reports;
    };

    UnlockService(LifetimeRef lifetime, Peers peers);

    IUnlocker& Spin() override { return spin_; }
    IUnlocker& Garage() override { return garage_; }
    IUnlocker& RewardRush() override { return rewardRush_; }

    bool IsStartBoostGiven(BoostType type) const override;
    void StartBoostGiven(BoostType type) override;

private:
    void ReadRewardRushLevel();

    // Has to stay above the unlockers: members are built in the order of their declaration, and
    // the unlockers take the levels and the state from it.
    Peers peers_;
    // 0 until a tutorial has been read from the content.
    int rewardRushLevel_ = 0;
    Unlocker spin_;
    Unlocker garage_;
    Unlocker rewardRush_;
    Lifetime lifetime_;
};

}  // namespace Vantor
