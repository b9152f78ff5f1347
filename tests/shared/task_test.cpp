/*
 * Checks how coroutine tasks start, resume, fail and get cancelled together with the lifetime they
 * belong to. Most tests hold a task at an unfinished Completion, end an owner or complete the
 * signal, and then look at the task's state. The counter behind steps shows how far Owner::Run
 * came, and its use count whether the coroutine still exists.
 */
#include "shared/core/task.h"

#include <gmock/gmock.h>

#include "tests/support/log_capture.h"

namespace Jastrel::Shared {
namespace {

Task<int> Double(LifetimeRef /*lifetime*/, Task<int> input) {
    co_return 2 * co_await input;
}

struct Owner {
    LifetimeRef Life() const { return lifetime; }

    Task<> Run(Task<> first, std::function<void()> between, std::shared_ptr<int> steps) {
        // The parameters are taken by value, so the coroutine keeps its own copies and does not
        // depend on the caller's.
        co_await first;
        ++*steps;
        between();
        co_await CompletedTask();
        ++*steps;
    }

    Lifetime lifetime;
};

// Members are destroyed in reverse order: the lifetime must be declared before the signal built on
// it, and the log outlives them all.
struct TaskTest : testing::Test {
    Testing::LogCapture log;
    Lifetime lifetime;
    Completion<> signal{lifetime};
    std::unique_ptr<Owner> owner = std::make_unique<Owner>();
    std::shared_ptr<int> steps = std::make_shared<int>(0);
};

TEST_F(TaskTest, StartsAtOnceAndResumesInsideTheFirstCompletion) {
    EXPECT_EQ(Double(lifetime, CompletedTask(4)).Result(), 8);

    const Completion<int> input(lifetime);
    int result = 0;
    Double(lifetime, Double(lifetime, input.GetTask())).Then(lifetime, [&](int value) { result += value; });
    input.Complete(5);
    // Ignored, as the first completion stands; a second delivery would add 24 to the 20.
    input.Complete(6);
    EXPECT_EQ(result, 20);
}

TEST_F(TaskTest, IsDestroyedWithoutResumingWhenItsOwnerEnds) {
    const Task<> task = owner->Run(signal.GetTask(), [] {}, steps);
    owner.reset();
    EXPECT_TRUE(task.IsCancelled());
    // Only the fixture's own pointer is left, so the coroutine and its copy of steps are gone
    // before the signal fires.
    EXPECT_EQ(steps.use_count(), 1);
    signal.Complete();
    EXPECT_EQ(*steps, 0);
}

TEST_F(TaskTest, ThatEndsItsOwnOwnerStopsAtTheNextAwait) {
    // The owner goes while Run is executing. Run continues to its next co_await, which stops it
    // even though that task is already complete, so the second increment is not reached.
    const Task<> task = owner->Run(signal.GetTask(), [&] { owner.reset(); }, steps);
    signal.Complete();
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(*steps, 1);
}

TEST_F(TaskTest, CancellationTravelsToEveryWaiter) {
    Lifetime shorter;
    const Completion<int> ended(shorter);
    const Task<int> chain = Double(lifetime, Double(lifetime, ended.GetTask()));
    shorter.End();
    ended.Complete(1);
    EXPECT_TRUE(chain.IsCancelled());

    // The temporary Completion is destroyed without a result, which cancels its task instead of
    // leaving waiters pending forever.
    const Task<int> abandoned = Completion<int>(lifetime).GetTask();
    EXPECT_TRUE(Double(lifetime, abandoned).IsCancelled());
}

TEST_F(TaskTest, AnErrorReachesTheWaiterOrElseTheLog) {
    const Completion<int> input(lifetime);
    const Task<int> awaited = Double(lifetime, input.GetTask());
    input.Fail(std::make_exception_ptr(std::range_error("seen")));
    EXPECT_THROW(awaited.Result(), std::range_error);

    // Nobody keeps or awaits this task, so its error goes to the log. The exact match also proves
    // that the error seen above was not logged.
    owner->Run(CompletedTask(), [] { throw std::runtime_error("dropped"); }, steps);
    EXPECT_THAT(log.errors, testing::ElementsAre("A task failed: dropped"));
}

TEST_F(TaskTest, WhenAllWaitsForEveryBranchEvenAfterAFailure) {
    const Completion<> failing(lifetime);
    const Task<> good = WhenAll(CompletedTask(), signal.GetTask());
    const Task<> bad = WhenAll(failing.GetTask(), signal.GetTask());
    failing.Fail(std::make_exception_ptr(std::range_error("branch")));
    // The failed branch does not settle bad early; its error comes out once the signal has
    // finished the other branch.
    EXPECT_TRUE(good.IsPending() && bad.IsPending());
    signal.Complete();
    EXPECT_TRUE(good.IsCompleted());
    EXPECT_THROW(bad.Result(), std::range_error);
}

TEST_F(TaskTest, WhenAllIsCancelledByOneBranchWhileTheOthersRunOn) {
    Owner other;
    const Task<> all = WhenAll(owner->Run(signal.GetTask(), [] {}, steps), other.Run(signal.GetTask(), [] {}, steps));
    const Task<> waiter = all.Then(lifetime, [] { ADD_FAILURE(); });
    owner.reset();
    EXPECT_TRUE(waiter.IsCancelled());
    signal.Complete();
    // Both increments come from other, whose branch runs to its end although the joint task is
    // already cancelled.
    EXPECT_EQ(*steps, 2);
}

}  // namespace
}  // namespace Jastrel::Shared
