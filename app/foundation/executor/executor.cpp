/*
 * Runs queued promises one at a time, and lets composites run whole executors together or in turn.
 * Execute subscribes to the front promise and starts it; the report leads to OnSuccess, which pops
 * it and goes on, or to OnFail, which ends the run. Both go through EndStep first, so timing and
 * subscriptions are closed before the next step or a callback.
 */
#include "app/foundation/executor/executor.h"

#include "app/contracts/foundation/i_measure_service.h"
#include "app/foundation/measurement/time_measurement_manager.h"

namespace Vantor {

Executor& Executor::Then(std::shared_ptr<Promise> promise) {
    queue_.push_back({PromiseState::THAN, std::move(promise)});
    return *this;
}

Executor& Executor::Always(std::shared_ptr<Promise> promise) {
    queue_.push_back({PromiseState::ALWAYS, std::move(promise)});
    return *this;
}

void Executor::Execute(Any parameter) {
    if (queue_.empty()) throw std::logic_error("The executor has no step to run");
    state_ = ExecutorState::PROGRESS;
    step_.Renew();
    const auto promise = queue_.front().promise;
    // Subscribed before the promise starts, since it may report from within its own Execute.
    promise->OnDone().Subscribe(step_, [this](const Any& value) { OnSuccess(value); });
    promise->OnBroke().Subscribe(step_, [this] { OnFail(); });
    if (measureService_ != nullptr) measureService_->Start(promise->GetName());
    promise->Services().Process().Measurements().StartMeasurement(promise->GetName());
    promise->Execute(std::move(parameter));
}

std::vector<std::shared_ptr<Promise>> Executor::GetPromises() const {
    std::vector<std::shared_ptr<Promise>> promises;
    promises.reserve(queue_.size());
    for (const Step& step : queue_) promises.push_back(step.promise);
    return promises;
}

// The value comes by copy and the promise moves to a local, because popping the queue may release
// the promise that is still reporting.
void Executor::OnSuccess(Any value) {
    const auto promise = std::move(queue_.front().promise);
    queue_.pop_front();
    if (provider_ != nullptr) {
        // Bit number 2 adds 4, which takes a stage of 3 to 7. The mask keeps the shift below 32.
        const auto stage = static_cast<unsigned>(provider_->LoadingStage()) + (1U << (promise->BitNumber() & 31));
        provider_->SetLoadingStage(static_cast<int>(stage));
    }
    EndStep(*promise);
    queue_.empty() ? Finish() : Execute(std::move(value));
}

void Executor::OnFail() {
    const Step failed = queue_.front();
    EndStep(*failed.promise);
    if (failed.policy == PromiseState::THAN) return Finish();
    // The failed step is still at the front of the queue, so the next Execute starts with it.
    state_ = ExecutorState::CORRUPTED;
    ReportCorrupted();
}

void Executor::EndStep(const Promise& promise) {
    step_.End();
    if (measureService_ != nullptr) measureService_->Finish(promise.GetName());
    promise.Services().Process().Measurements().StopMeasurement(promise.GetName());
}

void Executor::Finish() {
    queue_.clear();
    state_ = ExecutorState::FINISHED;
    ReportFinished();
}

CompositeExecutor::CompositeExecutor(std::vector<std::shared_ptr<IExecutor>> executors)
    : executors_(std::move(executors)) {
    // With three children, the first two finishes call Proceed and the third reports.
    for (const auto& child : executors_) {
        child->OnFinished(
            lifetime_.Guard([this] { ++finishedCount_ < executors_.size() ? Proceed() : ReportFinished(); }));
        child->OnCorrupted(lifetime_.Guard([this] { ReportCorrupted(); }));
    }
}

std::vector<std::shared_ptr<Promise>> CompositeExecutor::GetPromises() const {
    std::vector<std::shared_ptr<Promise>> promises;
    for (const auto& child : executors_) {
        const auto theirs = child->GetPromises();
        promises.insert(promises.end(), theirs.begin(), theirs.end());
    }
    return promises;
}

void ParallelExecutor::Execute(Any parameter) {
    finishedCount_ = 0;
    // A copy: a child that reports at once may have this executor destroyed.
    for (const auto& child : std::vector(executors_)) child->Execute(parameter);
}

void QueueExecutor::Execute(Any /*parameter*/) {
    finishedCount_ = 0;
    Proceed();
}

// The count of finished children is also the index of the next one. The local pointer keeps that
// child alive if its callback destroys this executor. Without children, the lookup throws.
void QueueExecutor::Proceed() {
    const auto child = executors_.at(finishedCount_);
    child->Execute({});
}

}  // namespace Vantor
