#pragma once

#include <memory>
#include <vector>

#include "gameplay/behaviours/i_behaviour.h"

namespace Jastrel::Gameplay {

class IBarrierBehaviour;
class IChangeablePoleBehaviour;
class IMultiTileObstaclesBehaviour;
class IPoleBehaviour;
class ISleepBehaviour;
class ISmogBehaviour;
class IStakeBehaviour;
class ITarpaulinBehaviour;

/// The behaviours that the level's fields bring, attached as the rules are made and never detached. Each is null on a
/// level without such fields.
struct LevelBehaviours {
    ISmogBehaviour* smog = nullptr;
    IStakeBehaviour* stakes = nullptr;
    IBarrierBehaviour* barriers = nullptr;
    ITarpaulinBehaviour* tarpaulins = nullptr;
    ISleepBehaviour* sleep = nullptr;
    IPoleBehaviour* antennas = nullptr;
    IChangeablePoleBehaviour* trafficLights = nullptr;
    IMultiTileObstaclesBehaviour* obstacles = nullptr;
};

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

    /// The first attached behaviour that is a T, or null.
    template <typename T>
    T* GetBehaviour() const {
        for (IBehaviour* behaviour : Behaviours()) {
            if (auto* found = dynamic_cast<T*>(behaviour)) {
                return found;
            }
        }
        return nullptr;
    }
};

}  // namespace Jastrel::Gameplay
