/*
 * Checks that the framework gives usable answers before its start, and that starting comes to an
 * end whether the server refuses, stays silent, sends unreadable replies or is not configured at
 * all. The pipeline test drives the module order by hand, with one module that throws and one that
 * finishes when told to. The remaining tests cover how configs take in JSON and how the logger
 * filters. Most checks read what LogCapture has collected since it was made, so where it is
 * created in a test decides which lines count.
 */
#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_initialization_pipeline.h"
#include "app/framework/core/z_log.h"
#include "app/framework/server/z_game_server_league_model.h"
#include "app/framework/server/z_game_server_messaging.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/server/z_kestrel_rage.h"
#include "app/framework/server/z_time_server.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_profanity_filter.h"
#include "tests/app/framework/framework_test.h"
#include "tests/support/log_capture.h"

namespace Vantor {
namespace {

TEST(FrameworkStart, BeforeItEveryModuleGivesItsFixedAnswerAtOnce) {
    FrameworkDevice device;
    ZFramework& framework = device.framework;
    Testing::LogCapture log;
    Texts answers;
    // Joins the status name and the code, as in "Failed503", so that one list can hold the answers
    // of several response types in the order of their calls.
    const auto note = [&](const auto& r) { answers.push_back(EnumName(r.status) + std::to_string(r.responseCode)); };

    framework.Profile().GetPrivateData(device.life, note);
    framework.Profile().SetPrivateData(device.life, "save", note);
    framework.Profile().ChangeProfileName(device.life, "Ada", note);
    framework.League().SetPlayerScore(device.life, "race", 1, 1, note, true);
    framework.KestrelRage().FetchFeatureConfig(device.life, "Race", [&](const auto& name, const auto& text) {
        answers.push_back(name + text.value_or(" none"));
    });
    framework.ProfanityFilter().IsSafe(device.life, "Ada",
                                       [&](const auto& r) { answers.push_back(r.isSafe ? "safe" : ""); });

    // No frame is stepped before this check, so each callback must have run inside its own call.
    // The read reports Failed where the writes report NotInitialized.
    EXPECT_EQ(answers,
              (Texts{"Failed503", "NotInitialized503", "NotInitialized503", "NotInitialized503", "Race none", "safe"}));
    EXPECT_EQ(framework.AnalyticsVDA().UserId(), "");
    EXPECT_EQ(framework.TimeServer().GetTime(), 0);
    EXPECT_EQ(framework.Messaging().AddChannel("me"), nullptr);
    EXPECT_EQ(log.errors.size(), 5U);
    EXPECT_TRUE(device.Http().Requests().empty());
}

TEST(FrameworkStart, EndsWhateverTheServerDoes) {
    // "silent" holds a good session reply that comes too late, after a latency of 1000. "garbage"
    // is well-formed JSON, but its id is empty and 1e300 is far beyond any 64-bit count of
    // seconds.
    const struct {
        const char* name;
        HttpResponse answer;
        double latency;
    } cases[] = {
        {"refused", {}, 0},
        {"silent", {.status = 200, .body = R"({"playerId":"p"})"}, 1000},
        {"broken", {.status = 500}, 0},
        {"cut short", {.status = 200, .body = R"({"playerId":"p)"}, 0},
        {"garbage", {.status = 200, .body = R"({"playerId":"","time":1e300})"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device for each case, so no player or time is carried over from the one before.
        FrameworkDevice device;
        device.Http().Serve([&](const HttpRequest&) { return c.answer; });
        device.Http().SetLatency(c.latency);
        device.Start();
        EXPECT_FALSE(device.framework.Profile().IsInitialized());
        EXPECT_EQ(device.framework.Profile().LocalPlayerID(), "");
        EXPECT_FALSE(device.framework.TimeServer().GetSecureTime().isSecure);
        // The features count as initialized even when the server gave nothing, unlike the profile.
        EXPECT_TRUE(device.framework.KestrelRage().IsInitialized());
    }
}

TEST(FrameworkStart, WithoutAServerNothingIsSentAndEveryCallEnds) {
    FrameworkDevice device({}, {"", ""});
    Testing::LogCapture log;
    device.Start();
    EXPECT_FALSE(device.Await<ZKestrelRage::Text>(
        [&](LifetimeRef life, auto done) { device.framework.KestrelRage().FetchAllFeatureConfigs(life, done); }));
    EXPECT_TRUE(device
                    .Await<ServerResponse>([&](LifetimeRef life, auto done) {
                        // After the start a channel exists even without a server, so the pull can
                        // end with a network error.
                        device.framework.Messaging().AddChannel("me")->PullMessages(life, done);
                    })
                    .IsNetworkError());
    // A failed profile start is tried again after 5 seconds, so 6 seconds are enough for a retry
    // to show up as a request or a log line.
    device.driver.Run(6);
    EXPECT_TRUE(device.Http().Requests().empty());
    EXPECT_EQ(log.warnings, Texts{});
    EXPECT_EQ(log.errors, Texts{});
}

TEST(FrameworkStart, RunsInTheConfiguredOrderPastAModuleThatThrows) {
    FrameworkDevice device;
    device.driver.AllowErrors();
    ZInitializationPipeline& pipeline = device.framework.InitializationPipeline();
    // The numbers give the order: "bad" with 1 runs before "slow" with 2, although the JSON lists
    // them the other way round.
    device.framework.Configs().GetConfig<InitializationPipelineConfig>().ApplyJson(R"({"modules":{"slow":2,"bad":1}})");
    std::function<void()> finish;
    pipeline.Register("bad", [](auto) { throw std::runtime_error("broken"); });
    // Keeps the callback instead of calling it, so the pipeline stays halfway until the test calls
    // finish.
    pipeline.Register("slow", [&](auto done) { finish = done; });
    std::vector<float> progress;
    pipeline.OnInitializationProgress().Subscribe(device.life, [&](float share) { progress.push_back(share); });

    pipeline.RunPipeline();
    // The second call must change nothing; a second run would add more values to the progress.
    pipeline.RunPipeline();
    device.driver.Step(3);
    // 0 at the beginning, then 1 of 2 modules done: the one that threw counts as finished. Had
    // "slow" gone first, the share would have stayed at 0.
    EXPECT_EQ(progress, (std::vector{0.0F, 0.5F}));
    EXPECT_FALSE(pipeline.IsFullyInitialized());
    finish();
    EXPECT_TRUE(pipeline.IsFullyInitialized());
}

TEST(FrameworkConfig, AppliesAllOrNothingAndNeverLogsAKey) {
    FrameworkDevice device;
    auto& config = device.services.ZConfigsService().GetConfig<KestrelRageConfig>();
    Testing::LogCapture log;
    int changes = 0;
    config.OnChanged().Subscribe(device.life, [&](AbstractConfig&) { ++changes; });

    // The 1 picks the second entry of the list, the one that holds values.
    config.ApplyJson(R"([{}, {"gameKey":"hush","productionKey":"hush","errorRetryCount":7}])", 1);
    // The gameKey is readable but the retry count is not a number, so the whole text is refused
    // and "hush" stays.
    config.ApplyJson(R"({"gameKey":"other","errorRetryCount":[]})");
    config.ApplyJson(R"({"gameKey":"hush)");
    config.ApplyJson("");

    // Only the first text is applied, so listeners hear of one change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(config.gameKey, "hush");
    EXPECT_EQ(config.errorRetryCount, 7);
    EXPECT_EQ(config.ServerUrl(), "http://server.test/features");
    EXPECT_EQ(log.infos, Texts{R"(Json applied to config: {"gameKey":"***","productionKey":"***","errorRetryCount":7})"
                               "\n"});
    // Two equal messages, one for the value of the wrong type and one for the text that is cut
    // short. They name the config but quote nothing from the JSON.
    EXPECT_EQ(log.errors, Texts(2, "Problem with parsing Json for config KestrelRageConfig"));
}

TEST(FrameworkLog, FiltersOnlyPlainMessagesByTheirPrefix) {
    FrameworkDevice device;
    auto& config = device.framework.Configs().GetConfig<ZLogConfig>();
    config.ApplyJson(R"({"isFilteringLogs":true,"regexFilter":"^ads","ignoreCaseInRegex":true})");
    Testing::LogCapture log;
    for (const bool invert : {false, true}) {
        // Set directly on the config between messages, so the logger has to follow the current
        // value.
        config.invertFilter = invert;
        device.framework.Logger().Info("Ads", "a");
        device.framework.Logger().Info("Store", "b");
        device.framework.Logger().Warning("Store", "c");
    }
    // The first round lets "Ads" through, as case is ignored, and the inverted round lets "Store"
    // through. The warning passes in both, hence two below.
    EXPECT_EQ(log.infos, (Texts{"[Ads] a", "[Store] b"}));
    EXPECT_EQ(log.warnings.size(), 2U);
}

}  // namespace
}  // namespace Vantor
