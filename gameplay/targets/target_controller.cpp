/*
 * Owns the strategies of one game and treats them as one goal: it sums their progress, passes on
 * their progress events and hands out turns. CanRun collects the strategies that want a turn, and
 * Run uses up that list, so a second Run without a new CanRun does nothing.
 */
#include "gameplay/targets/target_controller.h"

#include <utility>

#include "gameplay/rules/board_controller_base.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

TargetController::TargetController(BoardControllerBase& controller, const TargetStrategyFactory& factory) {
    for (const auto& [id, target] : controller.Settings().targets.Ordered()) {
        auto created = factory.Create(id, target);
        if (!created) {
            hasUnknownGoal_ = true;
            continue;
        }
        ITargetStrategy* strategy = strategiesList_.emplace_back(std::move(created)).get();
        // The captured pointer stays valid when the list grows, because the vector moves the
        // unique_ptr and not the strategy.
        strategy->OnProgressChanged().Subscribe(lifetime_,
                                                [this, strategy](int) { onProgressChanged_.Invoke(*strategy); });
        strategies_.Add(id, strategy);
    }
}

ProgressModel TargetController::Progress() const {
    ProgressModel sum;
    for (const auto& strategy : strategiesList_) {
        sum = sum + strategy->Progress();
    }
    return sum;
}

std::vector<ProgressModel> TargetController::Progresses() const {
    std::vector<ProgressModel> progresses;
    progresses.reserve(strategiesList_.size());
    for (const auto& strategy : strategiesList_) {
        progresses.push_back(strategy->Progress());
    }
    return progresses;
}

bool TargetController::CanRun() {
    runnable_.clear();
    for (const auto& strategy : strategiesList_) {
        // The loop goes on after the first yes, because asking has effects: a landing goal, for
        // one, stores its free places here.
        if (strategy->CanRun()) {
            runnable_.push_back(strategy.get());
        }
    }
    return !runnable_.empty();
}

void TargetController::Run() {
    // Taken out first: a turn may release the lock, and so bring the move loop back to CanRun.
    for (ITargetStrategy* strategy : std::exchange(runnable_, {})) {
        strategy->Run();
    }
}

bool TargetController::IsComplete() const {
    return !hasUnknownGoal_ && List::All(strategiesList_, [](const auto& strategy) { return strategy->IsComplete(); });
}

void TargetController::SetProgressToFinish() {
    for (const auto& strategy : strategiesList_) {
        // Goes through the normal setter, so listeners hear of each goal, even one that was
        // already complete.
        strategy->SetProgress(strategy->Progress().total);
    }
}

void TargetController::Init() {
    for (const auto& strategy : strategiesList_) {
        strategy->Init();
    }
}

void TargetController::Destroy() {
    // Makes a repeated call harmless: the strategies are destroyed once.
    if (!lifetime_.Alive()) {
        return;
    }
    // Ended before the strategies shut down, so progress they might still report is no longer
    // passed on.
    lifetime_.End();
    for (const auto& strategy : strategiesList_) {
        strategy->Destroy();
    }
}

}  // namespace Jastrel::Gameplay
