/*
 * Leads the player through the steps of a progress event. A change of the manager's entity stops
 * the running task, fits the saved progress to the occurrence and starts the task of the stored
 * step. A finished task marks the state, and the rewards are granted and saved at once; the step
 * number moves only later, in SetStateToInProgress, while Complete closes the event. All parts
 * share the one progress record in the game state, so the order of changes, starts and saves
 * matters.
 */
#include "app/liveops/progress/progress_event.h"

#include <algorithm>

#include "app/foundation/time_service.h"
#include "app/liveops/peers.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

namespace {

// Null for an empty entity. The pointer owns nothing, so callers fetch it afresh instead of
// storing it.
const ProgressEventConfig* ConfigOf(const LiveOpEntity<ProgressEventKestrelModel>& entity) {
    return entity.IsEmpty() ? nullptr : entity.Model().config.get();
}

}  // namespace

ProgressEventProgress& ProgressEventProgressManager::Progress() {
    return peers_.state.GameState().progressEventProgress;
}

void ProgressEventProgressManager::Begin(int id, std::int64_t startTime) {
    ProgressEventProgress& progress = Progress();
    // With id 7 and start 100 stored, (8, 200) resets, while (7, 200) and (8, 100) keep the step;
    // the stored start then stays 100.
    if (progress.id != id && progress.startTime != startTime) {
        progress.Reset(id, startTime);
    } else {
        progress.id = id;
    }
}

// Runs when the event moves on, not when the task is done. It sets no upper limit on the step: the
// caller has ruled out the last one.
void ProgressEventProgressManager::TaskCompleted() {
    ProgressEventProgress& progress = Progress();
    progress.current = 0;
    ++progress.step;
    progress.state = ProgressEventState::TaskCompleted;
}

// The id stays, because ProgressEventKestrelProgressPolicy refuses an occurrence whose id is
// stored with the state None.
void ProgressEventProgressManager::EventCompleted() {
    ProgressEventProgress& progress = Progress();
    progress.step = 0;
    progress.current = 0;
    progress.state = ProgressEventState::None;
}

void ProgressEventTaskManager::StartTask() {
    const ProgressEventConfig* config = ConfigOf(manager_.Entity());
    // Without steps `last` would be -1, and std::clamp is undefined when the upper bound is below
    // the lower.
    if (config == nullptr || config->eventItems.empty()) return;
    ProgressEventProgress& progress = progressManager_.Progress();
    // A stored step beyond the configuration's steps (it may have been replaced by a shorter one) is its last.
    const int last = static_cast<int>(config->eventItems.size()) - 1;
    progress.step = std::clamp(progress.step, 0, last);
    const ProgressEventEconomy& step = config->eventItems[progress.step];
    // Set before the announcement below, so listeners already find the task through Running().
    task_ = &taskProvider_.Get(step.TaskType());
    task_->Start(step, progressManager_, [this](const ProgressEventEconomy& done) { OnTaskCompleted(done); });
    onTaskStarted_.Invoke(*task_);
}

// The task belongs to the provider, so it is disposed but not deleted. A second call does nothing.
void ProgressEventTaskManager::Destroy() {
    if (task_ != nullptr) task_->Dispose();
    task_ = nullptr;
}

// The step number is left alone, so listeners still see the finished step as the current one.
void ProgressEventTaskManager::OnTaskCompleted(const ProgressEventEconomy& step) {
    progressManager_.Progress().state = ProgressEventState::TaskCompleted;
    onStepCompleted_.Invoke(step);
}

std::vector<Reward> KestrelProgressEventRewarder::CurrentProgressEventStepRewards() const {
    const ProgressEventConfig* config = ConfigOf(manager_.Entity());
    const int step = peers_.state.GameState().progressEventProgress.step;
    if (config == nullptr || step < 0 || step >= static_cast<int>(config->eventItems.size())) return {};
    return config->eventItems[step].Rewards();
}

// Saves even when there is nothing to grant, which also stores the state set just before by
// OnStepCompleted.
void KestrelProgressEventRewarder::Award(std::vector<Reward> rewards) {
    if (rewards.empty()) rewards = CurrentProgressEventStepRewards();
    peers_.rewards.AddItems(rewards);
    peers_.state.Save();
}

// taskProvider_ needs hatsProvider_, and taskManager_ needs progressManager_ and taskProvider_, so
// their order of declaration in the class must stay.
ProgressEvent::ProgressEvent(const LiveOpsPeers& peers, ILiveOpActivator& activator,
                             ILiveOpManager<ProgressEventKestrelModel>& manager)
    : LiveOp(activator, manager),
      peers_(peers),
      manager_(manager),
      progressManager_(peers),
      hatsProvider_(peers),
      taskProvider_(peers, hatsProvider_),
      taskManager_(manager, progressManager_, taskProvider_),
      rewarder_(peers, manager) {
    taskManager_.OnStepCompleted().Subscribe(lifetime_,
                                             [this](const ProgressEventEconomy& step) { OnStepCompleted(step); });
    manager.OnChanged().Subscribe(
        lifetime_, [this](const LiveOpEntity<ProgressEventKestrelModel>& entity) { OnEntityChanged(entity); });
}

// Negative once the finish has passed: a finish of 1000 at time 1060 gives -60.
std::int64_t ProgressEvent::TimeLeft() const {
    const LiveOpEntity<ProgressEventKestrelModel> entity = manager_.Entity();
    return entity.IsEmpty() ? 0 : entity.duration.FinishTime() - peers_.time.Time();
}

bool ProgressEvent::CanMakeProgress(IGame& game) const {
    EventTask* task = taskManager_.Running();
    if (manager_.Entity().IsEmpty() || task == nullptr) return false;
    return task->CanMakeProgress(game.Position(), game.Type()) && task->GetLevelProgress(game) > 0;
}

void ProgressEvent::SetStateToInProgress() {
    ProgressEventProgress& progress = progressManager_.Progress();
    // Makes a repeated call harmless: the first one leaves another state behind.
    if (progress.state != ProgressEventState::TaskCompleted) return;
    if (IsLastStep()) {
        // Saved by a build that set the last step's state after the save: it is complete.
        progress.state = ProgressEventState::Completed;
        peers_.state.Save();
        return;
    }
    progressManager_.TaskCompleted();
    // Must come before StartTask: the next step may have the same type and so the same task
    // object, which a later Dispose would stop.
    taskManager_.Destroy();
    progress.state = ProgressEventState::InProgress;
    taskManager_.StartTask();
    peers_.state.Save();
    Activator().TryUpdateLiveOp();
}

// The progress is closed before the activator chooses again; otherwise the same occurrence could
// be picked once more.
void ProgressEvent::Complete() {
    progressManager_.EventCompleted();
    peers_.state.Save();
    manager_.SetEntity({});
    Activator().TryUpdateLiveOp();
}

void ProgressEvent::OnEntityChanged(const LiveOpEntity<ProgressEventKestrelModel>& entity) {
    taskManager_.Destroy();
    if (entity.IsEmpty()) return;
    // Before StartTask, which reads the step that a reset may change.
    progressManager_.Begin(entity.Model().Id(), entity.duration.startTime);
    taskManager_.StartTask();
    ProgressEventProgress& progress = progressManager_.Progress();
    // StartTask has already clamped the step. If five steps became three, a stored step 4 is now
    // 2, the last, and so counts as Completed.
    if (progress.state == ProgressEventState::TaskCompleted && IsLastStep())
        progress.state = ProgressEventState::Completed;
}

void ProgressEvent::OnStepCompleted(const ProgressEventEconomy& step) {
    // Completed before the save in `Award`: a quit then cannot move past the last step.
    if (IsLastStep()) progressManager_.Progress().state = ProgressEventState::Completed;
    rewarder_.Award(step.Rewards());
}

// Steps count from zero: with three, step 2 is the last, as 2 + 1 >= 3. No configuration also
// counts as last, so nothing advances without an occurrence.
bool ProgressEvent::IsLastStep() const {
    const ProgressEventConfig* config = ConfigOf(manager_.Entity());
    const int step = peers_.state.GameState().progressEventProgress.step;
    return config == nullptr || step + 1 >= static_cast<int>(config->eventItems.size());
}

}  // namespace Vantor
