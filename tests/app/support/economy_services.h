#pragma once

#include "tests/app/support/test_state.h"

namespace Vantor {

class ICarServices;

/// The state services, the absent features, the economy, the built-in content and a new player (or the one that was
/// saved in this process before), with the first update complete.
void AddEconomyWithNewPlayer(ICarServices& services, const EditSettings& edit = {});

/// Lives, fuel, coins, items, boosters, rewards, unlocks, level progress and endless levels; it goes between
/// `AddStateServices` and `InstallBuiltInContent`. A container without an update service gets one whose `Load`
/// completes at once.
void AddEconomyServices(ICarServices& services);

/// An update service whose `Load` completes at once, unless the container has one.
void AddInstantUpdateService(ICarServices& services);

}  // namespace Vantor
