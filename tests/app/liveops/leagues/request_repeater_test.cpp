/*
 * Drives the response handler and the repeater with answers given by hand. Requests that the
 * repeater sends land in `inFlight`; a test runs the driver's clock to reach a tick, then calls
 * `onSuccess` or `onFail` on the last stored handler as a server's answer would. The clock stops
 * just before or just after a due tick, so an early or late request changes the expected count.
 */
#include "app/liveops/leagues/request_repeater.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/liveops/leagues/response_handler.h"
#include "tests/app/support/test_services.h"

namespace Vantor {
namespace {

TEST(ResponseHandler, OnlyASuccessWithDataSucceedsAndPrependedStepsRunNewestFirst) {
    std::vector<std::string> calls;
    ResponseHandler<int> handler{[&](int value) { calls.push_back("caller " + std::to_string(value)); },
                                 [&] { calls.emplace_back("failed"); }};
    PrependActionToOnSuccess<int>(handler, [&](int) { calls.emplace_back("A"); });
    PrependActionToOnSuccess<int>(handler, [&](int) { calls.emplace_back("B"); });

    Execute(handler, DataResponse<int>{{GameServerResponseStatus::Success, 200}, 7});
    Execute(handler, DataResponse<int>{{GameServerResponseStatus::NotInitialized, 503}, {}});
    Execute(handler, DataResponse<int>{{GameServerResponseStatus::Failed, 409}, {}});
    Execute(handler, DataResponse<int>{{GameServerResponseStatus::Success, 200}, {}});  // unreadable
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A", "caller 7", "failed", "failed", "failed"}));

    // Neither callback is set here: a step can still be prepended to an empty `onSuccess`, and the
    // response without data must pass although there is no `onFail` to call.
    ResponseHandler<int> bare;
    bool kept = false;
    PrependActionToOnSuccess<int>(bare, [&](int) { kept = true; });
    Execute(bare, DataResponse<int>{{GameServerResponseStatus::Success, 200}, 1});
    Execute(bare, DataResponse<int>{});
    EXPECT_TRUE(kept);
}

struct RequestRepeaterTest : testing::Test {
    TestProcess app;
    TestServices services{app.process};
    std::vector<ResponseHandler<int>> inFlight;
    RequestRepeater<int> repeater{services.Rx(),
                                  [this](LifetimeRef, ResponseHandler<int> handler) { inFlight.push_back(handler); }};
    int answers = 0;
};

TEST_F(RequestRepeaterTest, AsksEveryThirtySecondsAndNeverWhileAnAnswerIsAwaited) {
    repeater.StarRequestRepeater([this](int) { ++answers; }, {});
    app.driver.Run(29.9F);
    EXPECT_TRUE(inFlight.empty()) << "the first request waits one interval";
    app.driver.Run(0.2F);
    ASSERT_EQ(inFlight.size(), 1U);
    // The ticks at 60 and 90 seconds pass while the first request is open. The failure closes it,
    // so the tick at 120 sends the second.
    app.driver.Run(60);
    EXPECT_EQ(inFlight.size(), 1U) << "the ticks while it is unanswered are skipped";
    inFlight.back().onFail();
    app.driver.Run(30);
    ASSERT_EQ(inFlight.size(), 2U) << "a failure is asked again at the next tick";
    inFlight.back().onSuccess(1);
    repeater.StopRequestRepeater();
    app.driver.Run(90);
    EXPECT_EQ(inFlight.size(), 2U);
    EXPECT_EQ(answers, 1);
}

TEST_F(RequestRepeaterTest, StoppedBeforeItsFirstTickItAsksNothingAndAStartAgainReplacesTheFirst) {
    repeater.StarRequestRepeater({}, {});
    repeater.StopRequestRepeater();
    app.driver.Run(31);
    EXPECT_TRUE(inFlight.empty());

    repeater.StarRequestRepeater({}, {});
    app.driver.Run(10);
    repeater.StarRequestRepeater({}, {});
    // This is 35 seconds after the first start but 25 after the second, so a surviving first timer
    // would have asked by now. Six more seconds bring the second start to 31.
    app.driver.Run(25);
    EXPECT_TRUE(inFlight.empty()) << "the first start's timer has gone";
    app.driver.Run(6);
    EXPECT_EQ(inFlight.size(), 1U);
}

}  // namespace
}  // namespace Vantor
