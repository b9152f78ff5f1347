#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/liveops/contracts/i_progress_event.h"
#include "app/liveops/live_op.h"
#include "app/liveops/progress/event_tasks.h"
#include "app/liveops/progress/hats_provider.h"

namespace Vantor {

struct LiveOpsPeers;

/// The player's place in the progress event, in the saved state.
class ProgressEventProgressManager final : public IProgressEventProgressManager {
public:
    explicit ProgressEventProgressManager(const LiveOpsPeers& peers) : peers_(peers) {}

    ProgressEventProgress& Progress() override;
    /// Starts afresh only for another id with another start, so the same occurrence goes on across restarts. Another
    /// id with the same start keeps the progress under the new id, so a completed one stays closed.
    void Begin(int id, std::int64_t startTime);
    /// On to the next step.
    void TaskCompleted();
    /// Closed for this id.
    void EventCompleted();

private:
    const LiveOpsPeers& peers_;
};

/// Runs the task of the current step.
class ProgressEventTaskManager final : public IProgressEventTaskManager {
public:
    ProgressEventTaskManager(ILiveOpManager<ProgressEventKestrelModel>& manager,
                             ProgressEventProgressManager& progressManager, ProgressEventTaskProvider& taskProvider)
        : manager_(manager), progressManager_(progressManager), taskProvider_(taskProvider) {}

    EventTask* Task() override { return task_; }
    EventTask* Running() const { return task_; }
    Event<IProgressEventTask&>& OnTaskStarted() override { return onTaskStarted_; }
    Event<const ProgressEventEconomy&>& OnStepCompleted() { return onStepCompleted_; }

    /// The task of the step at `Step`, which is first brought within the steps of the configuration.
    void StartTask();
    void Destroy();

private:
    void OnTaskCompleted(const ProgressEventEconomy& step);

    ILiveOpManager<ProgressEventKestrelModel>& manager_;
    ProgressEventProgressManager& progressManager_;
    ProgressEventTaskProvider& taskProvider_;
    EventTask* task_ = nullptr;
    Event<IProgressEventTask&> onTaskStarted_;
    Event<const ProgressEventEconomy&> onStepCompleted_;
};

/// Grants a step's rewards, and saves.
class KestrelProgressEventRewarder {
public:
    KestrelProgressEventRewarder(const LiveOpsPeers& peers, ILiveOpManager<ProgressEventKestrelModel>& manager)
        : peers_(peers), manager_(manager) {}

    /// Of the step at `Step` of the running occurrence; empty without one.
    std::vector<Reward> CurrentProgressEventStepRewards() const;
    /// The current step's rewards when `rewards` is empty.
    void Award(std::vector<Reward> rewards);

private:
    const LiveOpsPeers& peers_;
    ILiveOpManager<ProgressEventKestrelModel>& manager_;
};

/// A remotely configured chain of steps, each a task with its rewards. A completed task pays at once; the progress
/// popup then moves the event on (`SetStateToInProgress`) or, after the last step, closes it (`Complete`).
class ProgressEvent final : public LiveOp<IProgressEvent, ProgressEventKestrelModel> {
public:
    ProgressEvent(const LiveOpsPeers& peers, ILiveOpActivator& activator,
                  ILiveOpManager<ProgressEventKestrelModel>& manager);

    ProgressEventTaskManager& TaskManager() override { return taskManager_; }
    ProgressEventProgressManager& ProgressManager() override { return progressManager_; }
    ProgressEventHatsProvider& HatsProvider() override { return hatsProvider_; }

    std::int64_t TimeLeft() const override;
    bool CanMakeProgress(IGame& game) const override;
    std::vector<Reward> CurrentProgressEventStepRewards() const override {
        return rewarder_.CurrentProgressEventStepRewards();
    }

    /// After the animation of a completed step that was not the last: the next step's task starts.
    void SetStateToInProgress() override;
    /// After the animation of the last step: the event closes for this player.
    void Complete() override;

private:
    void OnEntityChanged(const LiveOpEntity<ProgressEventKestrelModel>& entity);
    void OnStepCompleted(const ProgressEventEconomy& step);
    bool IsLastStep() const;

    const LiveOpsPeers& peers_;
    ILiveOpManager<ProgressEventKestrelModel>& manager_;
    ProgressEventProgressManager progressManager_;
    ProgressEventHatsProvider hatsProvider_;
    ProgressEventTaskProvider taskProvider_;
    ProgressEventTaskManager taskManager_;
    KestrelProgressEventRewarder rewarder_;
    Lifetime lifetime_;
};

}  // namespace Vantor
