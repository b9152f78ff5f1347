#pragma once

#include <concepts>
#if __has_include(<coroutine>)
#include <coroutine>
namespace Jastrel::Shared::Coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace Jastrel::Shared::Coro
#else
// The browser's library still keeps coroutines under their draft name.
#include <experimental/coroutine>
namespace Jastrel::Shared::Coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Jastrel::Shared::Coro
#endif
#include <stdexcept>

#include "shared/core/task_state.h"

namespace Jastrel::Shared {

namespace Detail {
template <class T>
class TaskPromise;
}

template <class T>
class Completion;

/// Work that ends later, on the main thread: a coroutine, or the other end of a `Completion`.
///
/// A coroutine starts at once and resumes inside the call that completes what it awaits. Its lifetime is its
/// `LifetimeRef` parameter or, without one, `Life()` of the object it is a member of. It is destroyed without resuming
/// when that lifetime ends or when the task it awaits is cancelled, and that cancels its own task in turn.
/// Pass parameters by value, and never make a capturing lambda a coroutine.
///
/// A task may be copied, awaited by several, or dropped; a failure that nobody awaits is logged.
template <class T = void>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    bool IsPending() const { return state_->Is(Status::Pending); }
    bool IsCompleted() const { return state_->Is(Status::Completed); }
    bool IsFailed() const { return state_->Is(Status::Failed); }
    bool IsCancelled() const { return state_->Is(Status::Cancelled); }

    /// The value of a completed task; rethrows the error of a failed one.
    T Result() const {
        if (IsFailed()) std::rethrow_exception(state_->TakeError());
        if (!IsCompleted()) throw std::logic_error("The task has no result");
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    /// Calls back with the result, for callers that are no coroutine.
    template <class Callback>
    Task<> Then(LifetimeRef lifetime, Callback callback) const;

    bool await_ready() const { return false; }

    template <std::derived_from<Detail::CoroutineBinding> Promise>
    bool await_suspend(Coro::coroutine_handle<Promise> waiter) const {
        if (waiter.promise().Alive() && (IsCompleted() || IsFailed())) return false;
        const auto state = state_;  // this object may live in the frame that parking destroys
        waiter.promise().Park(*state, waiter.address());
        return true;
    }

    T await_resume() const { return Result(); }

private:
    using Status = Detail::TaskOutcome::Status;
    friend class Detail::TaskPromise<T>;
    friend class Completion<T>;
    template <class U>
    friend Task<U> CompletedTask(U value);
    friend Task<> CompletedTask();
    friend Task<> WhenAll(const std::vector<Task<>>& tasks);

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::TaskState<T>> state_;
};

/// Turns a callback into a task. Copies share the task; only the first outcome counts.
/// The task is cancelled when the lifetime ends or the last copy goes without having completed it.
template <class T = void>
class Completion {
public:
    explicit Completion(const LifetimeRef& lifetime) : source_(std::make_shared<Source>()) {
        source_->lifetime = lifetime;
        source_->endHook.Attach(lifetime, [state = source_->state] { state->Settle(Status::Cancelled); });
    }

    Task<T> GetTask() const { return Task<T>(source_->state); }

    template <class... Value>
    void Complete(Value&&... value) const {
        if (!source_->state->Is(Status::Pending)) return;
        source_->state->value.emplace(std::forward<Value>(value)...);
        Settle(Status::Completed, nullptr);
    }

    void Fail(std::exception_ptr error) const { Settle(Status::Failed, std::move(error)); }
    void Cancel() const { Settle(Status::Cancelled, nullptr); }

private:
    using Status = Detail::TaskOutcome::Status;

    struct Source {
        ~Source() {
            endHook.Reset();
            state->Settle(Status::Cancelled);
        }
        std::shared_ptr<Detail::TaskState<T>> state = std::make_shared<Detail::TaskState<T>>();
        LifetimeRef lifetime;
        EndHook endHook;
    };

    void Settle(Status status, std::exception_ptr error) const {
        const auto source = source_;  // a waiter may destroy this object
        source->endHook.Reset();
        source->state->Settle(source->lifetime.Alive() ? status : Status::Cancelled, std::move(error));
    }

    std::shared_ptr<Source> source_;
};

Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T value) {
    const auto state = std::make_shared<Detail::TaskState<T>>();
    state->value = std::move(value);
    state->Settle(Detail::TaskOutcome::Status::Completed);
    return Task<T>(state);
}

/// Completes when every task has. Once all have ended it fails with the first failure, if there was one;
/// a cancelled branch cancels it at once, while the other branches run on.
Task<> WhenAll(const std::vector<Task<>>& tasks);

template <std::same_as<Task<>>... Others>
Task<> WhenAll(const Task<>& first, const Others&... others) {
    return WhenAll(std::vector<Task<>>{first, others...});
}

namespace Detail {

template <class T>
concept HasLife = requires(const T& owner) {
    { owner.Life() } -> std::convertible_to<LifetimeRef>;
};

template <class First, class... Others>
LifetimeRef LifetimeAmong(const First& first, const Others&... others) {
    if constexpr (std::same_as<First, LifetimeRef>) {
        return first;
    } else if constexpr ((std::same_as<Others, LifetimeRef> || ...)) {
        return LifetimeAmong(others...);
    } else {
        static_assert(HasLife<First>, "A coroutine needs a LifetimeRef parameter, or a public Life() on its class");
        return first.Life();
    }
}

template <class T>
struct TaskResult {
    void return_value(T value) { state->value = std::move(value); }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct TaskResult<void> {
    void return_void() { state->value.emplace(); }
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

template <class T>
class TaskPromise : public CoroutineBinding, public TaskResult<T> {
public:
    template <class... Parameters>
    explicit TaskPromise(const Parameters&... parameters)
        : CoroutineBinding(
              LifetimeAmong(parameters...), [](void* frame) { Coro::coroutine_handle<>::from_address(frame).resume(); },
              [](void* frame) { Coro::coroutine_handle<>::from_address(frame).destroy(); }) {}

    /// The outcome is announced here, after the coroutine's locals have gone, whichever way it ended.
    ~TaskPromise() {
        using enum TaskOutcome::Status;
        this->state->Settle(error_ ? Failed : this->state->value ? Completed : Cancelled, error_);
    }

    Task<T> get_return_object() { return Task<T>(this->state); }
    Coro::suspend_never initial_suspend() noexcept { return {}; }
    Coro::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { error_ = std::current_exception(); }

private:
    std::exception_ptr error_;
};

template <class T, class Callback>
Task<> AwaitAndCall(LifetimeRef /*lifetime*/, Task<T> task, Callback callback) {
    if constexpr (std::is_void_v<T>) {
        co_await task;
        callback();
    } else {
        callback(co_await task);
    }
}

}  // namespace Detail

template <class T>
template <class Callback>
Task<> Task<T>::Then(LifetimeRef lifetime, Callback callback) const {
    return Detail::AwaitAndCall(std::move(lifetime), *this, std::move(callback));
}

}  // namespace Jastrel::Shared
