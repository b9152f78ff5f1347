#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

class IGame;

class ITutorial {
public:
    virtual ~ITutorial() = default;

    virtual IGame& Game() const = 0;
};

/// Runs the tutorial of each level that has one.
class ITutorials {
public:
    virtual ~ITutorials() = default;

    /// Raised before the first step.
    virtual Event<ITutorial&>& OnStarted() = 0;
    /// Follows every `OnStarted`, also when the game is destroyed half-way.
    virtual Event<ITutorial&>& OnFinished() = 0;
};

}  // namespace Vantor
