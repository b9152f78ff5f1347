#pragma once

#include <memory>
#include <vector>

#include "gameplay/behaviours/i_behaviour_controller.h"
#include "gameplay/level/primitives.h"
#include "shared/core/lifetime.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;

class BehaviourController final : public IBehaviourController {
public:
    /// Subscribes to the end of the move, so the board must have its move controller.
    explicit BehaviourController(BoardControllerBase& controller);

    void AttachBehaviour(std::unique_ptr<IBehaviour> behaviour) override;
    void DetachBehaviour(IBehaviour& behaviour) override;
    const std::vector<IBehaviour*>& Behaviours() const override { return behaviours_; }
    LevelBehaviours& Level() override { return level_; }
    void Destroy() override;

    /// Tells the behaviours, the last attached first.
    void OnMoveFinished();

private:
    std::vector<std::unique_ptr<IBehaviour>> owned_;
    std::vector<IBehaviour*> behaviours_;
    LevelBehaviours level_;
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
