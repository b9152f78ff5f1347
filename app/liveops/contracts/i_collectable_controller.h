#pragma once

#include "app/common/contracts/primitives.h"
#include "app/common/model/collectable_type.h"
#include "gameplay/rules/collectables.h"

namespace Vantor {

/// The running level's collectables.
class ICollectableController {
public:
    virtual ~ICollectableController() = default;

    /// Null when the level has none of that type.
    virtual Jastrel::Gameplay::ICollectable* GetCollectable(CollectableType type) = 0;
};

}  // namespace Vantor
