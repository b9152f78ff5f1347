#pragma once

#include <vector>

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// A new player's first levels. Settled when the content first arrives; until then the numbers are 0.
class IFtueProvider {
public:
    virtual ~IFtueProvider() = default;

    /// -1 for a player who is in no first-time flow.
    virtual int Flow() const = 0;
    /// The ids of the boards that the flow puts on the first positions; empty without a flow.
    virtual const std::vector<int>& FTUEBoards() const = 0;
    /// A win below this position leads straight into the next level, and up to it no level popup offers the map.
    virtual int NoLandingPageBetweenLevels() const = 0;
};

class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    virtual const IFtueProvider& FTUEProvider() const = 0;

    /// The developer's switches, which are off at every start.
    virtual bool DisableTutorial() const = 0;
    virtual bool DisableForceLaunchFirstLevel() const = 0;
    virtual bool DisableForceLoadNextLevel() const = 0;
    virtual void SetDisableTutorial(bool state) = 0;
    virtual void SetDisableForceLaunchFirstLevel(bool state) = 0;
    virtual void SetDisableLoadNextLevel(bool state) = 0;
};

}  // namespace Vantor
