#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/game_type.h"
#include "app/liveops/contracts/i_live_op.h"
#include "app/liveops/model/kestrel_live_op_models.h"

namespace Vantor {

class IGame;

/// What one step of a progress event asks for.
class IProgressEventTask {
public:
    virtual ~IProgressEventTask() = default;

    virtual EventTaskType Type() const = 0;
    virtual std::string Name() const = 0;    ///< a translation key
    virtual std::string Icon() const = 0;    ///< a sprite
    virtual std::string Prefab() const = 0;  ///< the template of the hat to collect; empty for other tasks
    virtual int Requirement() const = 0;

    /// Whether such a level counts for the task.
    virtual bool CanMakeProgress(int boardPosition, GameType gameType) const = 0;
    /// The points that this game has earned so far.
    virtual int GetLevelProgress(IGame& game) const = 0;
    /// Completes the step, which destroys the task.
    virtual void Finish() = 0;
};

class IProgressEventTaskManager {
public:
    virtual ~IProgressEventTaskManager() = default;

    /// Null when none is running. Do not keep it.
    virtual IProgressEventTask* Task() = 0;
    /// A new step's task, or a new occurrence's first.
    virtual Event<IProgressEventTask&>& OnTaskStarted() = 0;
};

class IProgressEventProgressManager {
public:
    virtual ~IProgressEventProgressManager() = default;

    /// Do not keep it: the saved state may be replaced.
    virtual ProgressEventProgress& Progress() = 0;
};

class IProgressEventHatsProvider {
public:
    virtual ~IProgressEventHatsProvider() = default;

    /// The usable hats that the configuration's steps name.
    virtual std::vector<ProgressEventHatReskin> ProcessHatReskinsToUse(const ProgressEventConfig& config) = 0;
    virtual bool AllReskinsAreValid() const = 0;
};

/// A chain of tasks that are fulfilled in ordinary levels.
class IProgressEvent : public ILiveOp<ProgressEventKestrelModel> {
public:
    virtual IProgressEventTaskManager& TaskManager() = 0;
    virtual IProgressEventProgressManager& ProgressManager() = 0;
    virtual IProgressEventHatsProvider& HatsProvider() = 0;

    /// In milliseconds; 0 without an occurrence, and negative once it is over.
    virtual std::int64_t TimeLeft() const = 0;
    /// The game counts for the running task, and has earned points for it.
    virtual bool CanMakeProgress(IGame& game) const = 0;
    /// Of the step that the player is on; empty without an occurrence.
    virtual std::vector<Reward> CurrentProgressEventStepRewards() const = 0;
    /// After the animation of a completed step that was not the last: the next step's task starts.
    virtual void SetStateToInProgress() = 0;
    /// After the animation of the last step: the event closes for this player.
    virtual void Complete() = 0;
};

}  // namespace Vantor
