#pragma once

#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/reward.h"

namespace Vantor {

/// Welcomes back a player who has been away for long.
class IChurnReturnService {
public:
    virtual ~IChurnReturnService() = default;

    /// What the player was given on returning; empty when nothing.
    virtual std::vector<Reward> Rewards() const = 0;

    /// Decides whether the game that is starting is one of the player's easy ones.
    virtual void SetMode(bool conquered) = 0;
    virtual bool EasyMode() const = 0;
};

}  // namespace Vantor
