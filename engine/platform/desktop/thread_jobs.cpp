/*
 * Runs queued work on one worker thread and reports the results on whichever thread calls
 * `Deliver`. `Run` splits a job in two: the task crosses to the worker through the locked
 * `queue_`, while its future and callback stay in `waiters_`. No lock guards `waiters_`, so `Run`
 * and `Deliver` must be called from the same thread.
 */
#include "engine/platform/desktop/thread_jobs.h"

namespace Engine {

ThreadJobs::ThreadJobs() : worker_([this] { Work(); }) {}

ThreadJobs::~ThreadJobs() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void ThreadJobs::Run(LifetimeRef lifetime, std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    std::packaged_task<void()> task(std::move(work));
    waiters_.push_back({lifetime, std::move(done), task.get_future()});
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
    wake_.notify_one();
}

void ThreadJobs::Deliver() {
    // The count is taken up front, so a job that a callback adds waits for the next call.
    for (size_t left = waiters_.size(); left > 0; --left) {
        // One unfinished job holds back those behind it, which keeps callbacks in the order of
        // `Run`.
        if (waiters_.front().result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        Waiter waiter = std::move(waiters_.front());
        waiters_.pop_front();
        Finish(waiter.lifetime, [&waiter] { waiter.result.get(); }, waiter.done);
    }
}

void ThreadJobs::Work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        // Closing alone does not end the loop; the queue must be drained first.
        if (queue_.empty()) return;
        std::packaged_task<void()> task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        // An exception from the work is kept in the future and thrown again by `get` in `Deliver`.
        task();
    }
}

}  // namespace Engine
