#pragma once

#include "app/common/contracts/primitives.h"
#include "gameplay/behaviours/i_behaviour.h"
#include "gameplay/level/enums.h"

namespace Vantor {

/// Advice for a level that the player keeps failing: a behaviour of the rules, given to `IGame::Advise`.
class ISuggestBoostBehaviour : public IBehaviour {
public:
    /// Raised every frame once few moves are left; NONE when there is no booster to suggest.
    virtual Event<BoostType>& OnBoostSuggested() = 0;
};

}  // namespace Vantor
