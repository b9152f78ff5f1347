#pragma once

#include <vector>

#include "gameplay/board/life_cycle.h"
#include "gameplay/targets/i_target_strategy.h"
#include "gameplay/targets/target_strategies.h"

namespace Jastrel::Gameplay {

/// The goals of one game.
class ITargetController : public Initializable, public Destroyable {
public:
    virtual const TargetStrategies& Strategies() const = 0;

    /// The sum over all goals.
    virtual ProgressModel Progress() const = 0;

    /// Each goal's progress as it stands now, in goal order.
    virtual std::vector<ProgressModel> Progresses() const = 0;

    /// Asks every goal, and remembers for Run those that want a turn.
    virtual bool CanRun() = 0;

    /// Starts those turns. A turn that takes time holds the board's lock.
    virtual void Run() = 0;

    /// True for a level without goals.
    virtual bool IsComplete() const = 0;

    virtual void SetProgressToFinish() = 0;
    virtual Event<ITargetStrategy&>& OnProgressChanged() = 0;
};

}  // namespace Jastrel::Gameplay
