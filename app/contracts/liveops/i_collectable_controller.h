#pragma once

#include <vector>

#include "app/contracts/primitives.h"
#include "app/model/collectable_type.h"

namespace Jastrel::Gameplay {
class FieldModel;
}

namespace Vantor {

/// What a progress event puts on the board for the player to gather.
class ICollectable {
public:
    virtual ~ICollectable() = default;

    /// Places a new hat, or a new set of objects.
    virtual void Start() = 0;
};

class IHatCollectable : public ICollectable {
public:
    /// Takes the hat, if one is placed, off its car and counts it as collected, without animation.
    virtual void ClearHat() = 0;
};

class IObjectsCollectable : public ICollectable {
public:
    virtual std::vector<FieldModel*> GeneratedObjects() const = 0;
    virtual void Collect(FieldModel& object) = 0;
};

/// The running level's collectables. The container holds one only in a game that has progress events.
class ICollectableController {
public:
    virtual ~ICollectableController() = default;

    /// Null when the level has none of that type.
    virtual ICollectable* GetCollectable(CollectableType type) = 0;
};

}  // namespace Vantor
