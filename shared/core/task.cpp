#include "shared/core/task.h"

#include "shared/log.h"

namespace Jastrel::Shared {

using Status = Detail::TaskOutcome::Status;

Detail::TaskOutcome::~TaskOutcome() {
    if (error_ && !errorTaken_) Log::Exception("A task failed", error_);
}

void Detail::TaskOutcome::Settle(Status status, std::exception_ptr error) {
    if (status_ != Status::Pending) return;
    status_ = status;
    if (status == Status::Failed) error_ = std::move(error);
    for (const auto& waiter : std::exchange(waiters_, {})) waiter();
}

void Detail::TaskOutcome::WhenSettled(std::function<void()> waiter) {
    if (status_ == Status::Pending) {
        waiters_.push_back(std::move(waiter));
    } else {
        waiter();
    }
}

std::exception_ptr Detail::TaskOutcome::TakeError() {
    errorTaken_ = true;
    return error_;
}

void Detail::CoroutineBinding::Park(TaskOutcome& awaited, void* frame) {
    // The end of the lifetime and the awaited task race for the frame; the first to come empties the ticket.
    const auto ticket = std::make_shared<void*>(frame);
    endHook_.Attach(lifetime_, [ticket, destroy = destroy_] { destroy(std::exchange(*ticket, nullptr)); });
    if (*ticket == nullptr) return;
    awaited.WhenSettled([this, ticket, &awaited] {
        void* const parked = std::exchange(*ticket, nullptr);
        if (parked == nullptr) return;
        endHook_.Reset();
        (Alive() && !awaited.Is(Status::Cancelled) ? resume_ : destroy_)(parked);
    });
}

Task<> CompletedTask() {
    return WhenAll(std::vector<Task<>>{});
}

Task<> WhenAll(const std::vector<Task<>>& tasks) {
    struct Join : Detail::TaskState<void> {
        std::size_t open = 0;
        std::exception_ptr firstError;
    };
    const auto join = std::make_shared<Join>();
    join->open = tasks.size();
    if (tasks.empty()) join->Settle(Status::Completed);
    for (const Task<>& task : tasks) {
        task.state_->WhenSettled([join, &branch = *task.state_] {
            if (!join->Is(Status::Pending)) return;
            if (branch.Is(Status::Failed) && !join->firstError) join->firstError = branch.TakeError();
            if (branch.Is(Status::Cancelled)) {
                if (join->firstError) Log::Exception("A task failed", join->firstError);
                join->Settle(Status::Cancelled);
            } else if (--join->open == 0) {
                join->Settle(join->firstError ? Status::Failed : Status::Completed, join->firstError);
            }
        });
    }
    return Task<>(join);
}

}  // namespace Jastrel::Shared
