/*
 * Follows analytics events and crash reports from the call that logs them to the files they end
 * in. Events wait for the framework's start or for the player's consent, then go to their sinks,
 * and a worker writes them to disk. Crash reports arrive by several routes and meet in one file.
 * Most tests use a framework that is not started until they say so, since much of the behaviour
 * depends on what was logged before.
 */
#include <thread>

#include "app/framework/server/z_kestrel_rage.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_crashreport_firebase.h"
#include "tests/app/framework/framework_test.h"

namespace Vantor {
namespace {

struct AnalyticsTest : testing::Test, FrameworkDevice {
    ZAnalytics& analytics = framework.Analytics();
};

TEST_F(AnalyticsTest, EventsKeepOrderAndTypesAndGoToTheNamedSinks) {
    // "z" before "a" shows that fields are not sorted, and 3 beside "3" that types survive. The
    // empty "none" is left out of the written event.
    const AnalyticsEvent::Data data{{"name", "win"}, {"z", 3}, {"a", true}, {"none", ""}, {"f", 0.5F}, {"t", "3"}};
    analytics.LogEvent(data, false, {kVdaSink, kAppsFlyerSink});
    Start();
    framework.AnalyticsAppsFlyer().Init();
    analytics.LogEvent(*AnalyticsEvent::Create("all"));

    EXPECT_EQ(SinkEvents(framework, kVdaSink),
              (Texts{R"({"name":"win","z":3,"a":true,"f":0.5,"t":"3"})", R"({"name":"all"})"}));
    // Firebase was not named for the first event. AppsFlyer was, but it was initialised only after
    // that event and holds just the second one.
    for (const char* sink : {kFirebaseSink, kAppsFlyerSink})
        EXPECT_EQ(SinkEvents(framework, sink), Texts{R"({"name":"all"})"});
}

TEST_F(AnalyticsTest, NothingPersonalIsWrittenWithoutConsent) {
    framework.AnalyticsVDA().Init();
    analytics.LogEvent(AnalyticsEvent::Create("held")->Parameter("coins", 5));
    analytics.LogEvent(AnalyticsEvent::Create("timeout")->ST1("boards").Parameter("duration", 9).Anonymize());
    // The anonymised event goes out without waiting for an answer, keeps "st1" and loses its
    // "duration" parameter.
    EXPECT_EQ(SinkEvents(framework, kVdaSink), Texts{R"({"name":"timeout","st1":"boards"})"});

    analytics.SetGDPRConsent(false);
    // A refusal releases the waiting event too, but stripped of "coins".
    EXPECT_EQ(SinkEvents(framework, kVdaSink).back(), R"({"name":"held"})");
    EXPECT_EQ(CountContaining(analytics.SinkFile(kVdaSink).ReadLines(), framework.AnalyticsVDA().UserId()), 0);
}

TEST_F(AnalyticsTest, TheDiskIsLeftToAWorkerAndAFileIsBounded) {
    Start();
    IFiles& files = process.Platform().Files();
    analytics.LogEvent(*AnalyticsEvent::Create("first"));
    framework.AnalyticsVDA().ForceSendBatchedEvents();
    // Even a forced send has not touched the disk when the call returns; the file appears by the
    // next frame.
    EXPECT_FALSE(files.Exists("analytics/vda.jsonl"));
    driver.Step();
    EXPECT_TRUE(files.Exists("analytics/vda.jsonl"));

    JsonLinesFile file(framework, "big/lines", 0);
    // One line takes two fifths of the limit, so seven come to about 2.8 times `kMaxBytes`. The
    // four oldest are dropped, and the three that remain are together still a little over the
    // limit.
    const std::string filler(JsonLinesFile::kMaxBytes * 2 / 5, ' ');
    for (int i = 0; i < 7; ++i) {
        file.Append(std::to_string(i) + filler);
        driver.Step(2);
    }
    std::string kept;
    for (const std::string& line : file.ReadLines()) kept += line.front();
    EXPECT_EQ(kept, "456");
}

// Events and crash reports tell what the player did: like the rest of the data folder, they are the player's alone,
// also in a folder that an older game left open.
TEST_F(AnalyticsTest, EventsAndCrashReportsAreReadableByThePlayerAlone) {
    namespace fs = std::filesystem;
    IFiles& files = process.Platform().Files();
    fs::create_directories(files.FullPath("crashes"));
    // Mode 0744, looser than the 0700 expected below, so the game has to tighten a folder that it
    // did not create.
    fs::permissions(files.FullPath("crashes"), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    Start();
    analytics.LogEvent(*AnalyticsEvent::Create("first"));
    framework.AnalyticsVDA().ForceSendBatchedEvents();
    framework.Crashreport().LogException(std::runtime_error("on the map"));
    driver.Step(2);
    framework.Crashreport().File().ReadLines();  // once all is on the disk
    // The mask leaves only the read, write and execute bits; a set-group-ID bit taken over from a
    // parent folder would otherwise spoil the comparison.
    const auto mode = [&](const char* path) { return fs::status(files.FullPath(path)).permissions() & fs::perms::all; };
    for (const char* folder : {"analytics", "crashes"}) EXPECT_EQ(mode(folder), fs::perms::owner_all) << folder;
    for (const char* file : {"analytics/vda.jsonl", "crashes/reports.jsonl"}) {
        ASSERT_TRUE(files.Exists(file)) << file;
        EXPECT_EQ(mode(file), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
}

TEST_F(AnalyticsTest, AFailedSinkIsReportedAndStopsNobody) {
    framework.InitFirebase().SimulateStartFailure();
    analytics.Disable(kVdaSink);
    Texts failed;
    // Subscribed ahead of `Start()`, during which the sinks report how they fared.
    analytics.OnServiceInitializationComplete().Subscribe(life, [&](const std::string& sink, bool started) {
        if (!started) failed.push_back(sink);
    });
    Start();
    // A disabled sink is announced as not started, just like one that failed.
    EXPECT_EQ(failed, (Texts{kVdaSink, kFirebaseSink}));
    EXPECT_TRUE(framework.KestrelRage().IsInitialized());
}

TEST_F(AnalyticsTest, OnlyALongAbsenceBeginsANewSession) {
    Start();
    framework.AnalyticsVDA().SetMinutesToResetSessionId(15);
    const std::string session = framework.AnalyticsVDA().SessionId();
    // The shorter absence must come first: the one of 16 minutes replaces the session for good,
    // and `session` would no longer match.
    for (const int minutes : {14, 16}) {
        driver.SetFocus(false);
        driver.SkipTime(minutes * 60);
        driver.SetFocus(true);
        EXPECT_EQ(framework.AnalyticsVDA().SessionId() == session, minutes < 15);
    }
}

TEST(AnalyticsUser, IsKeptForTheNextRunWithTheLastEvents) {
    const TemporaryFolder folder;
    {
        FrameworkDevice device({.dataFolder = folder.Path()});
        device.Start();
        device.framework.AnalyticsVDA().ResetUserIdAndReInit("from-cloud");
        device.driver.Step();
        // No frame follows, so the event reaches the disk only if the device writes it out as it
        // is destroyed at the end of this block.
        device.framework.Analytics().LogEvent(*AnalyticsEvent::Create("quit"));
    }
    FrameworkDevice device({.dataFolder = folder.Path()});
    device.Start();
    EXPECT_EQ(device.framework.AnalyticsVDA().UserId(), "from-cloud");
    EXPECT_EQ(SinkEvents(device.framework, kVdaSink), Texts{R"({"name":"quit"})"});
}

TEST_F(AnalyticsTest, CrashReportsComeFromCallsWorkersTheLogAndTheFrameLoop) {
    driver.AllowErrors();
    ZCrashreportFirebase& crashes = framework.Crashreport();
    crashes.LogException(std::runtime_error("too early"));
    Start();
    crashes.Log("on the map");
    // Joined at once, which fixes the worker's report ahead of the next ones.
    std::thread([&] { crashes.LogException(std::runtime_error("worker")); }).join();
    Log::Error("logged");
    process.GetRuntime().EachUpdate(life, [](float) { throw std::runtime_error("every frame"); });
    driver.Step(3);

    // "too early" is missing because it came before the start; it left only an error in the log.
    // The frame callback yields one report although three frames ran.
    EXPECT_EQ(CrashReports(framework), (Texts{"worker", "logged", "every frame"}));
    EXPECT_EQ(CountContaining(crashes.File().ReadLines(), "on the map"), 1);
    EXPECT_EQ(CountContaining(driver.Errors(), "Firebase not initialized!"), 1);
    // Making a report out of a logged error must not log that error a second time.
    EXPECT_EQ(CountContaining(driver.Errors(), "logged"), 1);
}

}  // namespace
}  // namespace Vantor
