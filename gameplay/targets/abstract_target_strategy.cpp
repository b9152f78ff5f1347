/*
 * Keeps one goal's count and announces each write of it to subscribers, and gives derived
 * strategies the shared test for marked tiles.
 */
#include "gameplay/targets/abstract_target_strategy.h"

#include <algorithm>

#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {

AbstractTargetStrategy::AbstractTargetStrategy(const TargetStrategySetup& setup)
    : controller_(setup.controller),
      targetId_(setup.targetId),
      type_(setup.type),
      progress_{.total = setup.totalProgress} {
    SetProgress(0);
}

void AbstractTargetStrategy::SetProgress(int current) {
    // Capped from above only: with a total of 10, a 12 is stored as 10, and the event carries that
    // 10.
    progress_.current = std::min(current, progress_.total);
    onProgressChanged_.Invoke(progress_.current);
}

LifetimeRef AbstractTargetStrategy::Life() const {
    return controller_.Life();
}

bool AbstractTargetStrategy::IsMarked(const TileModel* tile) const {
    return tile && tile->Id() == targetId_ && tile->Target() == 1;
}

}  // namespace Jastrel::Gameplay
