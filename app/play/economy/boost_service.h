/*
 * Declares the booster service, which takes commands through its interface and level changes
 * through a subscription, and answers with two events. Counts belong to the game state; the class
 * itself holds just the click switch and the infinite list, and saves neither.
 */
#pragma once

#include <vector>

#include "app/play/contracts/i_boost_service.h"
#include "app/play/economy/reports.h"

namespace Vantor {

class ICoinsService;
class IGameStateService;
class ILevelService;
class ISettingsService;
class IUnlockService;

class BoostService final : public IBoostService {
public:
    struct Peers {
        ILevelService& levels;
        IGameStateService& state;
        const ISettingsService& settings;
        IUnlockService& unlocks;
        // Looked up when used, so the coins service may be made after this one, while the
        // references above must be valid from the start.
        Late<ICoinsService> coins;
        ReportPeers reports;
    };

    BoostService(LifetimeRef lifetime, Peers peers);

    Event<BoostType, int>& OnBoostChanged() override { return onBoostChanged_; }
    Event<BoostType>& OnShowBuyBoost() override { return onShowBuyBoost_; }

    bool CanClickBoost() const override { return canClickBoost_; }
    void SetCanClickBoost(bool value) override { canClickBoost_ = value; }
    void BoostClicked(BoostType type, int quantity) override;

    void Add(BoostType type, int value) override;
    void SetBoostAmount(BoostType type, int boostAmount) override;
    void BoostUsed(BoostType type) override;
    void Buy(const BoostPack& pack) override;

    bool IsUnlocked(BoostType type) const override;
    bool IsNewBoosterFlowApplicable(BoostType type) const override;

    void SetInfinite(BoostType type, bool status) override;
    bool IsInfinite(BoostType type) const override;

private:
    void OnLevelChanged(int level);
    void GrantStartingStock(BoostType type, int bonus);

    Peers peers_;
    // Goes back to true on each level change, whatever SetCanClickBoost last stored.
    bool canClickBoost_ = true;
    std::vector<BoostType> infiniteBoosts_;
    Event<BoostType, int> onBoostChanged_;
    Event<BoostType> onShowBuyBoost_;
    // Declared last and so destroyed first, before the events and the list that the level handler
    // uses.
    Lifetime lifetime_;
};

}  // namespace Vantor
