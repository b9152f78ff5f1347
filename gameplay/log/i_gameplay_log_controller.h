#pragma once

#include <vector>

#include "gameplay/board/life_cycle.h"
#include "gameplay/log/gameplay_event.h"

namespace Jastrel::Gameplay {

/// Records everything that happens to a board, from `Init` until `Destroy`.
class IGameplayLogController : public Initializable, public Destroyable {
public:
    /// Hands over the records so far, in order.
    virtual std::vector<GameplayEvent> CopyAndClear() = 0;
};

}  // namespace Jastrel::Gameplay
