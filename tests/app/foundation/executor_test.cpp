/*
 * Runs chains of asynchronous steps and checks their order, their failures and the values handed
 * along. Each step writes its name and parameter to a shared log and then waits until the test
 * reports its end, so the test decides when the chain moves on. The executors' own callbacks write
 * to the same log, which makes one string show the whole course.
 */
#include "app/foundation/executor.h"

#include <gmock/gmock.h>

#include "tests/app/support/test_services.h"

namespace Vantor {
namespace {

using Number = std::optional<int>;

struct Step : Promise<Number> {
    Step(ICarServices& services, std::string name, std::string& log) : Promise(services, std::move(name)), log(log) {}

    Task<Outcome<Number>> Execute(Number parameter) override {
        log += GetName() + (parameter.has_value() ? std::to_string(*parameter) : "") + " ";
        // Each run gets a new completion, so a step that failed can be executed again and reported
        // on afresh.
        report.emplace(Life());
        // Completes the task before it is returned, so the executor meets a step that is already
        // over.
        if (atOnce) Done();
        return report->GetTask();
    }

    // An empty `Number` is still a success: `std::in_place` builds an outcome that holds it, while
    // `Fail` sends an outcome that holds nothing.
    void Done(Number value = {}) const { report->Complete(Outcome<Number>(std::in_place, value)); }
    void Fail() const { report->Complete(std::nullopt); }

    std::string& log;
    bool atOnce = false;
    std::optional<Completion<Outcome<Number>>> report;
};

struct ExecutorTest : testing::Test, TestProcess, IExecutorProvider {
    int LoadingStage() const override { return stage; }
    void SetLoadingStage(int value) override { stage = value; }

    std::shared_ptr<Step> Make(std::string name) { return std::make_shared<Step>(services, std::move(name), log); }

    std::shared_ptr<IExecutor<Number>> Alone(const std::shared_ptr<Step>& step) {
        auto executor = std::make_shared<Executor<Number>>();
        executor->Always(step);
        return executor;
    }

    void Watch(IExecutor<Number>& executor) {
        executor.OnFinished([this] { log += "finished "; });
        executor.OnCorrupted([this] { log += "corrupted "; });
    }

    TestServices services{process};
    std::string log;
    int stage = 0;
    // The steps come after `services` and `log` because `Make` uses both.
    std::shared_ptr<Step> a = Make("a"), b = Make("b"), c = Make("c");
};

TEST_F(ExecutorTest, AFailedThenStepDropsTheRestAndSetsNoBit) {
    Executor<Number> executor(services.MeasureService(), *this);
    a->SetBitNumber(3);
    Watch(executor.Then(a).Then(b).Always(c));
    executor.Execute({});
    a->Done();
    b->Fail();
    // A second report on a step that has already ended changes nothing, so "finished" is logged
    // once.
    b->Done();
    EXPECT_EQ(log, "a b finished ");
    // Only a's bit is set: number 3 gives 1 << 3 = 8.
    EXPECT_EQ(stage, 8);
}

TEST_F(ExecutorTest, AFailedAlwaysStepIsTriedAgainAndHandsItsValueOn) {
    Executor<Number> executor;
    Watch(executor.Always(a).Then(b));
    executor.Execute(1);
    a->Fail();
    EXPECT_TRUE(executor.Corrupted());
    executor.Execute(2);
    // The retry ran a with the new parameter 2, and its result 7, not the 2, becomes b's
    // parameter.
    a->Done(7);
    b->Done();
    EXPECT_EQ(log, "a1 corrupted a2 b7 finished ");
}

TEST_F(ExecutorTest, CompositesNestAndMayBeDroppedByTheirOwnCallback) {
    c->atOnce = true;
    const auto both = std::make_shared<ParallelExecutor<Number>>(std::vector{Alone(a), Alone(b)});
    auto pipeline =
        std::make_unique<QueueExecutor<Number>>(std::vector<std::shared_ptr<IExecutor<Number>>>{both, Alone(c)});
    // Since c ends at once, this callback runs inside `a->Done()` and destroys the pipeline while
    // its own code is still on the stack.
    pipeline->OnFinished([&] { pipeline.reset(); });
    EXPECT_THAT(pipeline->GetPromises(), testing::ElementsAre(a, b, c));

    pipeline->Execute(5);
    b->Done();
    // c waits for both parallel steps, so b's end alone does not start it. The 5 given to the
    // pipeline does not reach a and b, which log no number.
    EXPECT_EQ(log, "a b ");
    a->Done();
    EXPECT_EQ(log, "a b c ");
    EXPECT_EQ(pipeline, nullptr);
}

}  // namespace
}  // namespace Vantor
