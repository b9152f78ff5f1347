#pragma once

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/boost.h"
#include "gameplay/level/enums.h"

namespace Vantor {

/// The player's stock of boosters. Every change is saved and synchronised; counts and coins are the caller's to check.
class IBoostService {
public:
    virtual ~IBoostService() = default;

    /// Carries the new count.
    virtual Event<BoostType, int>& OnBoostChanged() = 0;
    virtual Event<BoostType>& OnShowBuyBoost() = 0;

    /// Off while the HUD counts added moves up.
    virtual bool CanClickBoost() const = 0;
    virtual void SetCanClickBoost(bool value) = 0;
    /// Offers to buy a booster that the player has none of.
    virtual void BoostClicked(BoostType type, int quantity) = 0;

    virtual void Add(BoostType type, int value) = 0;
    virtual void SetBoostAmount(BoostType type, int boostAmount) = 0;
    /// Takes one from the stock, unless the booster is infinite.
    virtual void BoostUsed(BoostType type) = 0;
    virtual void Buy(const BoostPack& pack) = 0;

    virtual bool IsUnlocked(BoostType type) const = 0;
    virtual bool IsNewBoosterFlowApplicable(BoostType type) const = 0;

    /// Not saved. The calls stack: each `true` needs its own `false`.
    virtual void SetInfinite(BoostType type, bool status) = 0;
    virtual bool IsInfinite(BoostType type) const = 0;
};

}  // namespace Vantor
