#pragma once

#include "gameplay/targets/i_target_strategy.h"
#include "shared/ided_collection.h"

namespace Jastrel::Gameplay {

/// A game's strategies by goal id, sorted in goal order.
class TargetStrategies : public IdedCollection<ITargetStrategy*> {
public:
    TargetStrategies();
};

}  // namespace Jastrel::Gameplay
