#pragma once

#include "gameplay/board/life_cycle.h"
#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"
#include "gameplay/targets/progress_model.h"

namespace Jastrel::Gameplay {

class TileModel;

/// One goal of the level: counts it and, for some kinds, acts on the board when the move loop offers a turn.
class ITargetStrategy : public Initializable, public Destroyable {
public:
    /// Carries the current value after every SetProgress, changed or not.
    virtual Event<int>& OnProgressChanged() = 0;

    virtual int TargetId() const = 0;
    virtual TargetType Type() const = 0;
    virtual const ProgressModel& Progress() const = 0;

    /// Whether the goal wants a turn. Not a pure question: it may note what Run will act on, or update the progress.
    virtual bool CanRun() = 0;
    virtual Task<> Run() = 0;

    virtual bool IsComplete() const = 0;

    /// Never goes above the total.
    virtual void SetProgress(int current) = 0;
};

// Some strategies also have one of the abilities below; dynamic_cast tells which.

/// Snow, the bollard kinds, the battery car and colour goals: a booster can take these off a cell at once.
class IEscapableTargetStrategy {
public:
    virtual ~IEscapableTargetStrategy() = default;

    /// The tile must hold this goal: its snow, or a field of it with hit points left.
    virtual void Escape(TileModel& tile) = 0;
};

/// Helicopters and planes.
class ILandingTargetStrategy {
public:
    virtual ~ILandingTargetStrategy() = default;

    virtual Event<>& OnLanded() = 0;
};

}  // namespace Jastrel::Gameplay
