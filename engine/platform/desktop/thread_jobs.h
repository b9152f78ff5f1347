#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/platform/i_jobs.h"

namespace Engine {

/// One worker, so jobs finish in the order in which they were asked for: an older save never overwrites a newer one.
class ThreadJobs final : public IJobs {
public:
    ThreadJobs();
    /// Finishes the work that is queued.
    ~ThreadJobs() override;

    void Run(LifetimeRef lifetime, std::function<void()> work, std::function<void(std::exception_ptr)> done) override;
    void Deliver();
    bool Busy() const { return !waiters_.empty(); }

private:
    /// Stays on the main thread, as lifetimes must.
    struct Waiter {
        LifetimeRef lifetime;
        std::function<void(std::exception_ptr)> done;
        std::future<void> result;
    };

    void Work();

    std::deque<Waiter> waiters_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<void()>> queue_;
    bool closing_ = false;
    std::thread worker_;
};

}  // namespace Engine
