#pragma once

#include <memory>
#include <vector>

#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/level/primitives.h"
#include "shared/core/event.h"
#include "shared/core/lifetime.h"

namespace Jastrel::Gameplay {

/// The behaviours of a board. One that has been detached lives on until the game ends, so callers may keep it.
class BehaviourController {
public:
    /// Tells the behaviours at each `moveFinished`, until `life` ends or `Destroy`.
    BehaviourController(LifetimeRef life, Event<>& moveFinished);

    void AttachBehaviour(std::unique_ptr<IBehaviour> behaviour);
    void DetachBehaviour(IBehaviour& behaviour);
    /// The attached ones, in attach order.
    const std::vector<IBehaviour*>& Behaviours() const { return behaviours_; }
    LevelBehaviours& Level() { return level_; }
    void Destroy();

    /// Tells the behaviours, the last attached first.
    void OnMoveFinished();

private:
    std::vector<std::unique_ptr<IBehaviour>> owned_;
    std::vector<IBehaviour*> behaviours_;
    LevelBehaviours level_;
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
