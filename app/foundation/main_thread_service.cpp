/*
 * Collects actions under a lock and runs them from `Update`, outside that lock.
 */
#include "app/foundation/main_thread_service.h"

namespace Vantor {

void MainThreadService::ExecuteOnMainThread(std::function<void()> action) {
    const std::lock_guard lock(mutex_);
    arrived_.push_back(std::move(action));
}

void MainThreadService::Update(float deltaTime) {
    nextUpdateTime_ -= deltaTime;
    if (nextUpdateTime_ >= 0) return;
    {
        // The lock ends with this block, so a running action may queue another without deadlock;
        // that one waits in `arrived_` for a later round.
        const std::lock_guard lock(mutex_);
        std::move(arrived_.begin(), arrived_.end(), std::back_inserter(stack_));
        arrived_.clear();
    }
    while (!stack_.empty()) {
        const auto action = std::move(stack_.back());
        stack_.pop_back();
        action();
    }
    nextUpdateTime_ = kUpdateInterval;
}

}  // namespace Vantor
