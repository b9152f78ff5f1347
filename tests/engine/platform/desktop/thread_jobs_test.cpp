/*
 * Runs jobs away from the calling thread and checks that their outcomes come back to it through
 * Deliver, and that destroying ThreadJobs first finishes what is queued.
 */
#include "engine/platform/desktop/thread_jobs.h"

#include <gmock/gmock.h>

#include "shared/log.h"

namespace Engine {
namespace {

TEST(ThreadJobs, HandBackResultsAndErrorsInOrderOnTheMainThread) {
    ThreadJobs jobs;
    const Lifetime lifetime;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> outcomes;
    // Runs within Deliver, so outcomes is touched by one thread and needs no lock.
    const auto done = [&](const std::exception_ptr& error) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        outcomes.push_back(error ? Log::MessageOf(error) : "fine");
    };
    jobs.Run(lifetime, [] { throw std::runtime_error("broken"); }, done);
    jobs.Run(LifetimeRef(), [] {}, done);
    jobs.Run(lifetime, [&] { EXPECT_NE(std::this_thread::get_id(), mainThread); }, done);
    while (outcomes.size() < 2) jobs.Deliver();
    EXPECT_THAT(outcomes, testing::ElementsAre("broken", "fine"));
}

TEST(ThreadJobs, ClosingFinishesTheQueue) {
    int finished = 0;
    {
        ThreadJobs jobs;
        // The count is read after the block, once the destructor has finished the queue; Deliver
        // is not called here.
        for (int i = 0; i < 100; ++i) jobs.Run(LifetimeRef(), [&] { ++finished; }, nullptr);
    }
    EXPECT_EQ(finished, 100);
}

}  // namespace
}  // namespace Engine
