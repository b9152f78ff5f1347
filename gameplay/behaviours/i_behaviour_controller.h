#pragma once

#include <memory>
#include <vector>

#include "gameplay/behaviours/level_behaviours.h"

namespace Jastrel::Gameplay {

/// The behaviours of a board. One that has been detached lives on until the game ends, so callers may keep it.
class IBehaviourController {
public:
    virtual ~IBehaviourController() = default;

    virtual void AttachBehaviour(std::unique_ptr<IBehaviour> behaviour) = 0;
    virtual void DetachBehaviour(IBehaviour& behaviour) = 0;
    /// The attached ones, in attach order.
    virtual const std::vector<IBehaviour*>& Behaviours() const = 0;
    virtual LevelBehaviours& Level() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Jastrel::Gameplay
