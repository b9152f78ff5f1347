#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/time_measurement_manager.h"

namespace Vantor {

/// What a step hands to the next in a chain that carries nothing.
using NoValue = std::monostate;

/// What a step reports: the value for the next step, or nothing when it broke.
template <class Value>
using Outcome = std::optional<Value>;

/// One asynchronous step, which may run again in a later chain. Each run reports once, through its task.
template <class Value = NoValue>
class Promise {
public:
    /// The name goes to analytics, with the time that the step took.
    Promise(ICarServices& services, std::string name)
        : services_(services), name_(std::move(name)), lifetime_(services.Life()) {}
    virtual ~Promise() = default;

    virtual Task<Outcome<Value>> Execute(Value parameter) = 0;

    const std::string& GetName() const { return name_; }
    ICarServices& Services() const { return services_; }
    LifetimeRef Life() const { return lifetime_; }

    /// Which bit of the loading stage its success sets.
    int BitNumber() const { return bitNumber_; }
    void SetBitNumber(int bitNumber) { bitNumber_ = bitNumber; }

protected:
    ICarServices& services_;

private:
    std::string name_;
    int bitNumber_ = 0;
    Lifetime lifetime_;
};

/// Runs promises. Its callbacks may destroy it or run it again.
template <class Value = NoValue>
class IExecutor {
public:
    virtual ~IExecutor() = default;

    virtual void Execute(Value parameter = {}) = 0;

    /// Those still to succeed, in order.
    virtual std::vector<std::shared_ptr<Promise<Value>>> GetPromises() const = 0;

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
template <class Value = NoValue>
class Executor final : public IExecutor<Value> {
public:
    using Step = std::shared_ptr<Promise<Value>>;

    Executor() = default;
    Executor(MeasureService& measureService, IExecutorProvider& provider)
        : measureService_(&measureService), provider_(&provider) {}

    /// If this step fails, the rest is dropped and the executor finishes as if all had gone well.
    Executor& Then(Step promise) { return Add(Policy::THAN, std::move(promise)); }
    /// If this step fails, the executor is corrupted, and the next `Execute` tries it again.
    Executor& Always(Step promise) { return Add(Policy::ALWAYS, std::move(promise)); }

    /// Throws when there is no step, and when a step throws before it first waits.
    void Execute(Value parameter = {}) override {
        if (queue_.empty()) throw std::logic_error("The executor has no step to run");
        run_.Renew();
        const Task<> run = Run(run_, std::move(parameter));
        if (run.IsFailed()) run.Result();
    }

    std::vector<Step> GetPromises() const override {
        std::vector<Step> promises;
        promises.reserve(queue_.size());
        for (const Queued& queued : queue_) promises.push_back(queued.promise);
        return promises;
    }

    bool Finished() const override { return state_ == State::FINISHED; }
    bool Corrupted() const override { return state_ == State::CORRUPTED; }

private:
    enum class Policy { ALWAYS, THAN };
    enum class State { READY, PROGRESS, CORRUPTED, FINISHED };

    struct Queued {
        Policy policy;
        Step promise;
    };

    Executor& Add(Policy policy, Step promise) {
        queue_.push_back({policy, std::move(promise)});
        return *this;
    }

    // Each report is the last thing that touches the executor: its callback may destroy it.
    Task<> Run(LifetimeRef lifetime, Value value) {
        state_ = State::PROGRESS;
        for (;;) {
            const Queued head = queue_.front();
            Outcome<Value> outcome;
            {
                const Measured timing(head.promise->Services().Process().Measurements(), measureService_,
                                      head.promise->GetName(), lifetime);
                outcome = co_await head.promise->Execute(std::move(value));
                if (outcome) {
                    queue_.pop_front();
                    AddBit(*head.promise);
                }
            }
            if (!outcome && head.policy == Policy::ALWAYS) {
                state_ = State::CORRUPTED;
                co_return this->ReportCorrupted();
            }
            if (!outcome || queue_.empty()) {
                queue_.clear();
                state_ = State::FINISHED;
                co_return this->ReportFinished();
            }
            value = std::move(*outcome);
        }
    }

    void AddBit(const Promise<Value>& promise) const {
        if (provider_ == nullptr) return;
        const auto stage = static_cast<unsigned>(provider_->LoadingStage()) + (1U << (promise.BitNumber() & 31));
        provider_->SetLoadingStage(static_cast<int>(stage));
    }

    MeasureService* measureService_ = nullptr;
    IExecutorProvider* provider_ = nullptr;
    std::deque<Queued> queue_;
    State state_ = State::READY;
    Lifetime run_;
};

/// The base of executors that run other executors. It takes over their callbacks.
template <class Value>
class CompositeExecutor : public IExecutor<Value> {
public:
    using Child = std::shared_ptr<IExecutor<Value>>;

    explicit CompositeExecutor(std::vector<Child> executors) : executors_(std::move(executors)) {
        for (const auto& child : executors_) {
            child->OnFinished(
                lifetime_.Guard([this] { ++finishedCount_ < executors_.size() ? Proceed() : this->ReportFinished(); }));
            child->OnCorrupted(lifetime_.Guard([this] { this->ReportCorrupted(); }));
        }
    }

    std::vector<std::shared_ptr<Promise<Value>>> GetPromises() const override {
        std::vector<std::shared_ptr<Promise<Value>>> promises;
        for (const auto& child : executors_) {
            const auto theirs = child->GetPromises();
            promises.insert(promises.end(), theirs.begin(), theirs.end());
        }
        return promises;
    }

protected:
    /// A child has finished, and it was not the last.
    virtual void Proceed() {}

    std::vector<Child> executors_;
    std::size_t finishedCount_ = 0;

private:
    Lifetime lifetime_;
};

/// Starts all its children, and finishes when they all have.
template <class Value = NoValue>
class ParallelExecutor final : public CompositeExecutor<Value> {
public:
    using CompositeExecutor<Value>::CompositeExecutor;

    void Execute(Value parameter = {}) override {
        this->finishedCount_ = 0;
        // A copy: a child that reports at once may have this executor destroyed.
        for (const auto& child : std::vector(this->executors_)) child->Execute(parameter);
    }
};

/// Starts each child when the one before has finished. No child gets a parameter.
template <class Value = NoValue>
class QueueExecutor final : public CompositeExecutor<Value> {
public:
    using CompositeExecutor<Value>::CompositeExecutor;

    void Execute(Value /*parameter*/ = {}) override {
        this->finishedCount_ = 0;
        Proceed();
    }

private:
    void Proceed() override { this->executors_.at(this->finishedCount_)->Execute({}); }
};

}  // namespace Vantor
