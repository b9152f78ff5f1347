#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Keeps the player's statistics up to date. It works through its subscriptions alone.
class IPlayerStatsService {
public:
    virtual ~IPlayerStatsService() = default;
};

}  // namespace Vantor
