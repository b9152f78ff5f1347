/*
 * Checks timers, worker results, clock readings and time measurements against a simulated clock
 * that the test moves by hand. Frames advance only when the driver steps, so exact frame numbers
 * and remaining waits can be compared. The fixture holds the services in an optional, which lets a
 * test end them while its own lifetime goes on.
 */
#include <gmock/gmock.h>

#include "app/foundation/main_thread_service.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/foundation/time_service.h"
#include "app/foundation/time_utils.h"
#include "tests/app/support/test_services.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

struct TimeTest : testing::Test, TestProcess {
    std::optional<TestServices> services{std::in_place, process};
    // Refers into `services`, so it must not be used after `services.reset()`.
    RxService& rx = services->Rx();
    Lifetime lifetime;
};

TEST_F(TimeTest, AnIntervalDropsTheRemainderAndStandsStillWhilePaused) {
    std::vector<std::int64_t> frames;
    int updates = 0;
    rx.Interval(lifetime, [&](std::int64_t) { frames.push_back(driver.GetScene().Time().FrameCount()); }, 0.5F);
    rx.Update(lifetime, [&](std::int64_t) { ++updates; });
    driver.Platform().Clock().SetFrameSeconds(0.2F);
    driver.Step(6);
    driver.GetScene().Time().SetScale(0);
    driver.Step(10);
    // Frames of 0.2 s pass 0.5 s at the third one, with 0.6. The extra 0.1 is dropped, so the next
    // call takes three more frames; had it been kept, frame 5 would have fired.
    EXPECT_THAT(frames, ElementsAre(3, 6));
    // Per-frame updates ignore the time scale: 6 running frames and 10 paused ones.
    EXPECT_EQ(updates, 16);
}

TEST_F(TimeTest, AStillScreenWaitsForTheNearestTimerOnly) {
    const Runtime& runtime = driver.GetRuntime();
    driver.Platform().Window().SetVisible(true);
    driver.Platform().Clock().SetFrameSeconds(0.05F);
    driver.Step();
    rx.Update(lifetime, [](std::int64_t) {});  // looks every frame, and asks for none
    driver.Step();
    EXPECT_EQ(runtime.SecondsUntilNextFrame(), Runtime::kLongestWait);

    rx.Interval(lifetime, [](std::int64_t) {}, 0.5F);
    rx.Delay(lifetime, [] {}, 0.12F);
    driver.Step();
    // The delay is nearer than the interval: 0.12 less one frame of 0.05 leaves 0.07.
    EXPECT_NEAR(runtime.SecondsUntilNextFrame(), 0.07, 1e-4);
    driver.GetScene().Time().SetScale(0.5F);
    driver.Step();
    // At half speed the second frame used 0.025, so 0.045 of game time is left, which takes 0.09
    // real seconds.
    EXPECT_NEAR(runtime.SecondsUntilNextFrame(), (0.12 - 0.05 - 0.025) / 0.5, 1e-4);  // game time runs at half speed

    rx.FramesDelay(lifetime, [] {}, 2);
    driver.Step();
    // A delay counted in frames needs the very next frame, so there is no wait.
    EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0);
}

TEST_F(TimeTest, NothingFiresInTheFrameThatAskedForIt) {
    std::string calls;
    rx.NextFrame(lifetime, [&] {
        rx.Delay(lifetime, [&] { calls += "delay"; }, 0);
        rx.NextFrame(lifetime, [&] { calls += "frame "; });
    });
    driver.Step();
    EXPECT_EQ(calls, "");
    driver.Step();
    // The frame callback runs ahead of the delay, although the delay was asked for first.
    EXPECT_EQ(calls, "frame delay");
}

TEST_F(TimeTest, AWorkersResultOrErrorComesBack) {
    const Task<int> good = rx.ComputeAsync(lifetime, [] { return 7; });
    const Task<> bad = rx.ThreadAsync(lifetime, [] { throw std::range_error("worker"); });
    driver.Step(2);
    EXPECT_EQ(good.Result(), 7);
    // An error thrown on the worker is kept in the task and thrown again where the result is read.
    EXPECT_THROW(bad.Result(), std::range_error);
}

TEST_F(TimeTest, ARestartCancelsEverythingWhoeverOwnsIt) {
    const auto never = [] { ADD_FAILURE(); };
    rx.Delay(lifetime, never, 0);
    rx.Thread(lifetime, [] {}, never, nullptr);
    const Task<> waiting = rx.DelayAsync(lifetime, 1);
    // Only the services end here; `lifetime` is still alive, so the cancelling cannot come from
    // it.
    services.reset();
    driver.Step(3);
    EXPECT_TRUE(waiting.IsCancelled());
}

TEST_F(TimeTest, TheMinuteComesWithTheSixtiethSecondAndTheClockNeverGoesBack) {
    TimeService& time = services->TimeService();
    std::vector<std::int64_t> minutes;
    time.TickEveryMinutePassed().Subscribe(lifetime, [&](std::int64_t minute) { minutes.push_back(minute); });
    // 7200 frames make two minutes, and this stops one frame short of them. Minute 0 was announced
    // when its sixtieth second passed, and minute 1 needs the last frame.
    driver.Step(2 * 3600 - 1);
    EXPECT_THAT(minutes, ElementsAre(0));
    driver.Step();
    EXPECT_THAT(minutes, ElementsAre(0, 1));

    const std::int64_t before = time.Time();
    driver.Platform().Clock().SetUtcMilliseconds(before - kMillisecondsPerHour);
    // The device clock now stands an hour back, yet the reported time holds at its earlier value.
    EXPECT_EQ(time.Time(), before);
    // Only whole days count: one millisecond short of two days is one day.
    EXPECT_EQ(time.GetTimeDifferenceInDays(0, 2 * kMillisecondsPerDay - 1), 1);
    // The result is negative while the end of the day is still ahead, here by 500 ms.
    EXPECT_EQ(TimeUtils::TimestampToEndOfDay(kMillisecondsPerDay - 500), -500);
}

TEST_F(TimeTest, MeasurementsLeaveOutEachLossOfFocusOnce) {
    TimeMeasurementManager& measurements = process.Measurements();
    measurements.StartMeasurement("running");
    driver.SkipTime(1);
    measurements.SetFocus(false);
    driver.SkipTime(5);
    measurements.SetFocus(true);
    driver.SkipTime(2);
    measurements.SetFocus(true);

    const MeasurementReport first = measurements.TakeSummary();
    // 1 s before the loss of focus and 2 s after it count, the 5 s between do not. The repeated
    // `SetFocus(true)` must not take them off again.
    EXPECT_EQ(first.measurements.at(0).end, 3000);
    EXPECT_TRUE(first.firstLoadSession && first.firstLoadInstall);
    // Taking a summary uses up both first-load marks, so only the first report carries them.
    const MeasurementReport second = measurements.TakeSummary();
    EXPECT_FALSE(second.firstLoadSession || second.firstLoadInstall);
}

TEST(MainThreadService, RunsNewestFirstAndKeepsWhatAnErrorLeftOver) {
    MainThreadService service;
    std::string calls;
    service.ExecuteOnMainThread([&] { calls += 'a'; });
    service.ExecuteOnMainThread([] { throw std::range_error("b"); });
    service.ExecuteOnMainThread([&] { calls += 'c'; });
    // A long frame of 0.1 s runs c alone; otherwise b's error would come out here already.
    service.Update(0.1F);
    EXPECT_THROW(service.Update(0.01F), std::range_error);
    service.ExecuteOnMainThread([&] { calls += 'd'; });
    // b was removed although it threw, and a stayed behind it. With no time on the clock both d
    // and a run, the newer one first.
    service.Update(0);
    EXPECT_EQ(calls, "cda");
}

}  // namespace
}  // namespace Vantor
