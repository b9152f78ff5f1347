#pragma once

#include "app/contracts/primitives.h"
#include "gameplay/level/enums.h"

namespace Vantor {

/// Found with the board's `IBehaviourController::GetBehaviour`, in a level that the player keeps failing.
class ISuggestBoostBehaviour {
public:
    virtual ~ISuggestBoostBehaviour() = default;

    /// Raised every frame once few moves are left; NONE when there is no booster to suggest.
    virtual Event<BoostType>& OnBoostSuggested() = 0;
};

}  // namespace Vantor
