/*
 * Checks which configuration a player gets when the content changes during an event. `GetConfig`
 * takes the newly arrived configuration, weighs it against the record kept in the game state and
 * returns the one to use, updating the record on the way. A record starts in state `None`, and a
 * second call with the same running configuration moves it to `InProgress`; from then on the
 * stored configuration can win over a new one. Tests therefore call twice where they need a
 * running player.
 */
#include "app/liveops/progress/stickiness_handler.h"

#include <gtest/gtest.h>

#include "app/foundation/time_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "tests/app/support/test_services.h"
#include "tests/app/support/test_state.h"

namespace Vantor {
namespace {

constexpr std::int64_t kHour = 3600 * 1000;

struct StickinessTest : testing::Test {
    /// Running from an hour ago for another hour, or, with a negative `endsIn`, over.
    std::shared_ptr<ProgressEventConfig> Config(int instance, int segment, std::vector<std::string> tasks,
                                                std::int64_t endsIn = kHour) {
        auto config = std::make_shared<ProgressEventConfig>();
        config->featureInstanceId = instance;
        config->gateSegmentId = 1;
        config->minimumLevel = 1;
        const std::int64_t now = services.TimeService().Time();
        // With `endsIn` at -1000 the window ran from an hour ago until a second ago.
        config->activationDates = {{DateTime{now - kHour}, DateTime{now + endsIn}}};
        for (const std::string& task : tasks)
            config->eventItems.push_back({.segmentId = segment, .taskType = task, .taskRequirement = "2"});
        return config;
    }
    const LiveOpValues* Record(std::string_view key = "ProgressEventConfig") {
        return services.GameStateService().GameState().GetKestrelRageLiveOpValues(key);
    }
    std::vector<std::string> TasksOf(const std::shared_ptr<ProgressEventConfig>& config) {
        std::vector<std::string> tasks;
        for (const auto& step : config->eventItems) tasks.push_back(step.taskType);
        return tasks;
    }

    TestProcess app;
    TestServices services{app.process};
    // A member only for its place: members are initialised in declaration order, so the state is
    // added after `services` exists and before `handler` asks for the game state service.
    bool withState = [this] {
        AddStateWithNewPlayer(services);
        return true;
    }();
    StickinessHandler handler{services.GameStateService(), services.TimeService()};
};

TEST_F(StickinessTest, TheFirstConfigurationIsStoredAndTheNextLookMakesItRun) {
    const auto config = Config(1, 4, {"WinLevels"});
    EXPECT_EQ(handler.GetConfig(config), config);
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->state, "None");
    EXPECT_EQ(Record()->segmentId, 4);
    handler.GetConfig(config);
    EXPECT_EQ(Record()->state, "InProgress");
    EXPECT_EQ(Record("WinStreakEventConfig"), nullptr);
}

TEST_F(StickinessTest, ARunningPlayerKeepsTheStoredConfigurationUnlessTheNewOneMayReplaceIt) {
    const struct {
        const char* what;
        int instance;
        int segment;
        bool force;
        std::vector<std::string> expected;
        const char* state;
    } cases[] = {
        {"same segment: edited content is taken", 1, 4, false, {"GetStars", "FreeCars"}, "InProgress"},
        {"another segment: the stored one stays", 1, 5, false, {"WinLevels"}, "InProgress"},
        {"forced", 1, 5, true, {"GetStars", "FreeCars"}, "None"},
        {"another instance", 2, 5, false, {"GetStars", "FreeCars"}, "None"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the record of the previous case, so that the first call below stores a new one
        // and the second sets it running.
        services.GameStateService().ResetKestrelRageValuesMap("ProgressEventConfig");
        const auto first = Config(1, 4, {"WinLevels"});
        first->minimumLevel = 1;
        handler.GetConfig(first);
        handler.GetConfig(first);
        auto next = Config(c.instance, c.segment, {"GetStars", "FreeCars"});
        next->minimumLevel = 30;
        next->forceOverride = c.force;

        const auto got = handler.GetConfig(next);
        EXPECT_EQ(TasksOf(got), c.expected);
        EXPECT_EQ(Record()->state, c.state);
        // Picks out the first case alone: the new tasks are taken, but the minimum level stays at
        // the stored 1 instead of the new 30.
        if (c.expected.size() == 2 && std::string(c.state) == "InProgress") EXPECT_EQ(got->minimumLevel, 1);
    }
}

TEST_F(StickinessTest, AnEndedOrUnreadableStoredConfigurationGivesWayAtOnce) {
    handler.GetConfig(Config(1, 4, {"WinLevels"}, -1000));
    // A second call would set a current event running. This one ended a second ago, so its record
    // stays at `None` and cannot hold off the other segment below.
    handler.GetConfig(Config(1, 4, {"WinLevels"}, -1000));
    EXPECT_EQ(Record()->state, "None");  // it never ran for the player
    const auto next = Config(1, 5, {"GetStars"});
    EXPECT_EQ(handler.GetConfig(next), next);

    LiveOpValues broken = *Record();
    // Cut off inside the array, so the stored text cannot be parsed.
    broken.configJSON = "{\"eventItems\": [";
    services.GameStateService().SetKestrelRageValuesMap("ProgressEventConfig", broken);
    const auto last = Config(3, 6, {"FreeCars"});
    EXPECT_EQ(handler.GetConfig(last), last);
    EXPECT_EQ(Record()->segmentId, 6);
}

TEST_F(StickinessTest, AnInvalidConfigurationGivesNoneAndKeepsTheRecordWhileANullOneRemovesIt) {
    handler.GetConfig(Config(1, 4, {"WinLevels"}));
    // The unknown task makes the whole configuration unusable, but the player's record outlives
    // it; the null pointer below is what takes the record away.
    EXPECT_EQ(handler.GetConfig(Config(1, 4, {"NoSuchTask"})), nullptr);
    EXPECT_NE(Record(), nullptr);
    EXPECT_EQ(handler.GetConfig(std::shared_ptr<ProgressEventConfig>()), nullptr);
    EXPECT_EQ(Record(), nullptr);
}

}  // namespace
}  // namespace Vantor
