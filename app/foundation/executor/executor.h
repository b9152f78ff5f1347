#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "app/foundation/executor/promise.h"

namespace Vantor {

/// Runs promises. Its callbacks may destroy it or run it again.
class IExecutor {
public:
    virtual ~IExecutor() = default;

    virtual void Execute(Any parameter) = 0;

    /// Those still to succeed, in order.
    virtual std::vector<std::shared_ptr<Promise>> GetPromises() const = 0;

    /// Always false for the composites, which report through their callbacks alone.
    virtual bool Finished() const { return false; }
    virtual bool Corrupted() const { return false; }

    /// Each replaces the earlier callback.
    void OnFinished(std::function<void()> callback) { onFinished_ = std::move(callback); }
    void OnCorrupted(std::function<void()> callback) { onCorrupted_ = std::move(callback); }

protected:
    void ReportFinished() const { Call(onFinished_); }
    void ReportCorrupted() const { Call(onCorrupted_); }

private:
    /// By value: the call may destroy the member.
    static void Call(std::function<void()> callback) {
        if (callback) callback();
    }

    std::function<void()> onFinished_;
    std::function<void()> onCorrupted_;
};

/// Keeps the progress of loading: one bit for each promise that has succeeded.
class IExecutorProvider {
public:
    virtual ~IExecutorProvider() = default;
    virtual int LoadingStage() const = 0;
    virtual void SetLoadingStage(int stage) = 0;
};

/// Runs promises one after another, handing each the value of the one before. Steps may be added at any time.
class Executor final : public IExecutor {
public:
    Executor() = default;
    Executor(IMeasureService& measureService, IExecutorProvider& provider)
        : measureService_(&measureService), provider_(&provider) {}

    /// If this step fails, the rest is dropped and the executor finishes as if all had gone well.
    Executor& Then(std::shared_ptr<Promise> promise);
    /// If this step fails, the executor is corrupted, and the next `Execute` tries it again.
    Executor& Always(std::shared_ptr<Promise> promise);

    /// Throws when there is no step.
    void Execute(Any parameter) override;

    std::vector<std::shared_ptr<Promise>> GetPromises() const override;
    bool Finished() const override { return state_ == ExecutorState::FINISHED; }
    bool Corrupted() const override { return state_ == ExecutorState::CORRUPTED; }

private:
    enum class PromiseState { ALWAYS, THAN };
    enum class ExecutorState { READY, PROGRESS, CORRUPTED, FINISHED };

    struct Step {
        PromiseState policy;
        std::shared_ptr<Promise> promise;
    };

    void OnSuccess(Any value);
    void OnFail();
    void EndStep(const Promise& promise);
    void Finish();

    IMeasureService* measureService_ = nullptr;
    IExecutorProvider* provider_ = nullptr;
    std::deque<Step> queue_;
    ExecutorState state_ = ExecutorState::READY;
    Lifetime step_;
};

/// The base of executors that run other executors. It takes over their callbacks.
class CompositeExecutor : public IExecutor {
public:
    explicit CompositeExecutor(std::vector<std::shared_ptr<IExecutor>> executors);

    std::vector<std::shared_ptr<Promise>> GetPromises() const override;

protected:
    /// A child has finished, and it was not the last.
    virtual void Proceed() {}

    std::vector<std::shared_ptr<IExecutor>> executors_;
    std::size_t finishedCount_ = 0;

private:
    Lifetime lifetime_;
};

/// Starts all its children, and finishes when they all have.
class ParallelExecutor final : public CompositeExecutor {
public:
    using CompositeExecutor::CompositeExecutor;
    void Execute(Any parameter) override;
};

/// Starts each child when the one before has finished. No child gets a parameter.
class QueueExecutor final : public CompositeExecutor {
public:
    using CompositeExecutor::CompositeExecutor;
    void Execute(Any parameter) override;

private:
    void Proceed() override;
};

}  // namespace Vantor
