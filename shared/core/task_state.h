#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "shared/core/lifetime.h"

namespace Jastrel::Shared::Detail {

/// How a task stands, and who waits for it.
class TaskOutcome {
public:
    enum class Status { Pending, Completed, Failed, Cancelled };

    TaskOutcome() = default;
    TaskOutcome(const TaskOutcome&) = delete;
    TaskOutcome& operator=(const TaskOutcome&) = delete;
    /// Logs a failure that nobody looked at.
    ~TaskOutcome();

    bool Is(Status status) const { return status_ == status; }

    /// Only the first call counts. The caller must hold a share of this object, since the waiters run inside.
    void Settle(Status status, std::exception_ptr error = nullptr);

    /// Calls back once the task has settled in any way; now, if it has.
    void WhenSettled(std::function<void()> waiter);

    /// Whoever takes the error answers for it.
    std::exception_ptr TakeError();

private:
    Status status_ = Status::Pending;
    std::exception_ptr error_;
    bool errorTaken_ = false;
    std::vector<std::function<void()>> waiters_;
};

template <class T>
struct TaskState : TaskOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The half of a coroutine's promise that ties its frame to a lifetime.
class CoroutineBinding {
public:
    /// Parks the coroutine until `awaited` settles. It is destroyed instead of resumed if either was cancelled.
    void Park(TaskOutcome& awaited, void* frame);

    bool Alive() const { return lifetime_.Alive(); }

protected:
    using FrameAction = void (*)(void* frame);

    CoroutineBinding(LifetimeRef lifetime, FrameAction resume, FrameAction destroy)
        : lifetime_(std::move(lifetime)), resume_(resume), destroy_(destroy) {}

private:
    LifetimeRef lifetime_;
    FrameAction resume_;
    FrameAction destroy_;
    EndHook endHook_;
};

}  // namespace Jastrel::Shared::Detail
