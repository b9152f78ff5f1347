/*
 * Drives a counting lock through raises, releases and early destruction, and checks its value, its
 * trace and the listeners it calls. Listeners run when a decrease brings the count to zero, either
 * at once or through a function that receives the release to run later. A hold raises the count
 * when taken and lowers it when released or destroyed.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {
namespace {

using Lines = std::vector<std::string>;

TEST(Locker, ReleasesOnlyWhenADecreaseLandsOnZero) {
    Lifetime life;
    Lines trace;
    Locker locker([&](std::string_view line) { trace.emplace_back(line); });
    locker.OnUnlocked(life, [&] { trace.emplace_back("first"); });
    locker.OnUnlocked(life, [&] { trace.emplace_back("second"); });

    locker.Increase("A");
    locker.Increase("B");
    locker.Decrease("B");
    EXPECT_FALSE(locker.IsUnlocked());
    locker.Decrease("A");
    // One decrease too many takes the count to -1, which still reads as locked. The increase after
    // it reaches 0 and unlocks, but calls no listener.
    locker.Decrease("stray");
    EXPECT_FALSE(locker.IsUnlocked());
    locker.Increase("stray");
    EXPECT_TRUE(locker.IsUnlocked());

    EXPECT_EQ(trace, (Lines{"LOCKER-UP:1:A", "LOCKER-UP:2:B", "LOCKER-DN-1:B", "LOCKER-DN-0:A", "first", "second",
                            "LOCKER-DN--1:stray", "LOCKER-UP:0:stray"}));
}

TEST(Locker, ALateReleaseReachesThoseWhoListenedThenAndStillLive) {
    std::vector<std::function<void()>> releases;
    Locker locker({}, [&](std::function<void()> release) { releases.push_back(std::move(release)); });
    Lifetime life;
    Lifetime shortLife;
    Lines calls;

    locker.Hold("nobody listens", "yet").Release();
    locker.OnUnlocked(shortLife, [&] { calls.emplace_back("gone"); });
    locker.OnUnlocked(life, [&] { calls.emplace_back("early"); });
    locker.Hold("start", "end").Release();
    locker.OnUnlocked(life, [&] { calls.emplace_back("late"); });
    shortLife.End();

    // A release is handed over even with nobody listening, as an empty function. The second one
    // fixed its listeners at that moment, so late is missing, yet lifetimes still count when it
    // runs, which drops gone.
    ASSERT_EQ(releases.size(), 2U);
    EXPECT_FALSE(releases[0]);
    EXPECT_TRUE(calls.empty());
    releases[1]();
    EXPECT_EQ(calls, Lines{"early"});
}

TEST(Locker, ADestroyedLockCountsButTellsNobody) {
    Lifetime life;
    Lines trace;
    Locker locker([&](std::string_view line) { trace.emplace_back(line); });
    locker.OnUnlocked(life, [&] { trace.emplace_back("before"); });
    locker.Increase("A");

    locker.Destroy();
    locker.OnUnlocked(life, [&] { trace.emplace_back("after"); });
    locker.Decrease("A");

    EXPECT_EQ(trace, (Lines{"LOCKER-UP:1:A", "Locker already discarded", "LOCKER-DN-0:A"}));
}

TEST(Locker, AHoldLowersTheLockOnceAndMayOutliveIt) {
    auto locker = std::make_unique<Locker>();
    std::optional<LockHold> kept;
    {
        LockHold moved = locker->Hold("start", "end");
        kept.emplace(std::move(moved));
        LockHold early = locker->Hold("start", "end");
        early.Release();
        const LockHold scoped = locker->Hold("start", "end");
        // Three holds were taken and early has been released, which leaves 2. Moving passes the
        // duty on, so moved lowers nothing when it dies, and early does not lower the lock a
        // second time.
        EXPECT_EQ(locker->Value(), 2);
    }
    EXPECT_EQ(locker->Value(), 1);

    locker.reset();
    kept.reset();  // the sanitizers watch this one
}

}  // namespace
}  // namespace Jastrel::Gameplay
