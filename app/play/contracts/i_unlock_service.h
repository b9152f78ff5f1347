#pragma once

#include "app/common/contracts/primitives.h"
#include "app/common/model/unlock_type.h"
#include "gameplay/level/enums.h"

namespace Vantor {

/// One feature: `View` on reaching its level, and `Full` once it has been introduced or the player starts beyond it.
class IUnlocker {
public:
    virtual ~IUnlocker() = default;

    /// Raised before `State` changes.
    virtual Event<UnlockState>& OnUnlock() = 0;
    /// An update has found the player below the feature's level.
    virtual Event<>& OnGameStateSetLocked() = 0;

    virtual UnlockState State() const = 0;
    virtual void Unlock(UnlockState state) = 0;
};

class IUnlockService {
public:
    virtual ~IUnlockService() = default;

    virtual IUnlocker& Spin() = 0;
    virtual IUnlocker& Garage() = 0;
    virtual IUnlocker& RewardRush() = 0;

    /// Whether the booster's starting stock has been handed out.
    virtual bool IsStartBoostGiven(BoostType type) const = 0;
    virtual void StartBoostGiven(BoostType type) = 0;
};

}  // namespace Vantor
