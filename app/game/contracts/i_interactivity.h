#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

class IInteractivity {
public:
    virtual ~IInteractivity() = default;

    /// The board is at rest, the ribbon shows the next car, and the level is still open.
    virtual bool Enabled() const = 0;
};

/// The player's hold on a running level. It can be asked until the game is destroyed, also after a win or a loss.
class IGameInput {
public:
    virtual ~IGameInput() = default;

    virtual const IInteractivity& Interactivity() const = 0;
    /// No tap on the board or on a booster is passed on any more. Destroying the game does the same.
    virtual void Destroy() = 0;
};

}  // namespace Vantor
