/*
 * Plays through a first start, a shop visit and a level, and compares the analytics events that
 * reach the two sinks. Events picks a sink's events by the start of their name, and the key lists
 * below say which fields an event must carry and in which order. The snapshot of the player comes
 * first, then the progress event once it runs, then the device, then what the event itself adds.
 * Without a sink argument the Vda sink is read; the Firebase sink has to be named.
 */
#include <gmock/gmock.h>

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/framework/z_analytics.h"
#include "tests/app/support/analytics_services.h"
#include "tests/app/support/test_framework.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Texts = std::vector<std::string>;

// Offline, so without "zeb_player_id".
const std::string kPlayer =
    "name sku sessions games max_level lives coins axgroup boostrewind boostclean boostpolice boostsprayer ";
// Each list ends in a space, so that lists can be joined and compared with KeysOf as one text. A
// key that is added, dropped or moved in an event therefore has to change here too.
const std::string kDevice =
    "enp payer streak_event_id streak_time_left streak_segment streak_counter streak_max_counter first_build "
    "oa_device_type oa_language oa_platform gpu device cpu settingsVersion memory_reserved memory_allocated "
    "memory_heap_allocated app_lifetime_secs app_lifetime_foreground_secs firebase_instance_id time_zone online "
    "device_id reached_video_cap infinite_lives_timeout ";
/// Before the first update run has chosen the events.
const std::string kDefaults = kPlayer + kDevice;
/// The progress event runs from the first map visit on.
const std::string kProgressEvent =
    "progress_event_id progress_event_type progress_event_goal_amount progress_event_goal_gain progress_event_stage "
    "progress_event_time_left ";
const std::string kOnMap = kPlayer + kProgressEvent + kDevice;
// Inside a level, progress_event_is_possible slips in between the progress event and the device,
// and the level's own keys follow the device.
const std::string kInLevel = kPlayer + kProgressEvent + "progress_event_is_possible " + kDevice +
                             "level level_id appsflyer_id is_tester is_level_easing_active gameplay_type moves_used "
                             "goal_amount goal_amount_02 goal_amount_03 required_goal_amount required_goal_amount_02 "
                             "required_goal_amount_03 gameplay_funnel_id gameplay_count ";

/// The sink's events whose names begin so.
Texts Events(RunningGame& game, const std::string& name, const char* sink = kVdaSink) {
    Texts events = SinkEvents(game.App().Process().Framework(), sink);
    // The name's closing quote is left out on purpose: "Brell" keeps both BrellStartup and
    // BrellMainSceneLoad, and an empty name keeps events of any name. A full name such as "open"
    // would also match a longer one that begins with it.
    std::erase_if(events, [&](const std::string& event) { return !event.starts_with(R"({"name":")" + name); });
    return events;
}

TEST(Analytics, AFirstStartSendsOnlyAnonymousMeasurementsUntilThePlayerConsents) {
    RunningGame game;
    game.WaitFor(kConsentButton, kLoadingFrameLimit);
    // A few more frames with the consent button on screen give an event that is sent too early the
    // time to show up.
    game.Step(3);
    const auto measurement = [](const std::string& name, const std::string& tag, const std::string& times) {
        return R"({"name":")" + name + R"(","st1":"launch","st2":"technical","st3":")" + tag +
               R"(","first_load_session":true,"first_load_install":true,)" + times + "}";
    };
    // ElementsAre fixes the number and order as well: a start and a finish for each of two stages,
    // with nothing between them.
    EXPECT_THAT(Events(game, "Brell"),
                ElementsAre(measurement("BrellStartup", "start", R"("start_time":0)"),
                            measurement("BrellStartup", "finish", R"("duration":0,"start_time":0)"),
                            measurement("BrellMainSceneLoad", "start", R"("start_time":0)"),
                            measurement("BrellMainSceneLoad", "finish", R"("duration":0,"start_time":0)")));
    EXPECT_THAT(Events(game, ""), testing::Each(testing::Not(HasSubstr("device_id"))));
    EXPECT_THAT(Events(game, "", kFirebaseSink), IsEmpty());

    // Goes on from the consent button to the end of loading; what is read from here on includes
    // the events sent after consent.
    Load(game);
    // The launch comes before the sink has a session, and a first start is still an installation.
    EXPECT_THAT(Events(game, "installation"), testing::SizeIs(1));
    const std::string summary = Events(game, "loading_time_summary").at(0);
    // The summary is compared with kDefaults and not kOnMap, because it goes out before the
    // progress event's keys join the snapshot.
    EXPECT_EQ(KeysOf(summary), kDefaults +
                                   "is_tester st1 first_load_session first_load_install load_steps_names "
                                   "load_steps_durations value");
    EXPECT_THAT(summary,
                HasSubstr(R"("first_load_install":true,"load_steps_names":"BrellStartup/BrellMainSceneLoad/)"));
    const Texts durations = Events(game, "1stloading_");
    // Stops the test here if there are fewer than three, since the next lines index up to 2.
    ASSERT_GE(durations.size(), 3U);
    EXPECT_EQ(OwnPart(durations[0]), R"("1stloading_create_services" st1="launch" value=0)");
    EXPECT_EQ(OwnPart(durations[1]), R"("1stloading_init_services" st1="launch" value=0)");
    EXPECT_EQ(OwnPart(durations[2]), R"("1stloading_init_views" st1="launch" value=0)");
    // The early measurements stay out of Firebase even after consent; they are not sent on later.
    EXPECT_THAT(Events(game, "Brell", kFirebaseSink), IsEmpty());
}

TEST(Analytics, AnEventOutsideALevelReachesBothSinksWithThePlayersSnapshot) {
    // The coins are set in the state before the game starts, so the 123 in the event shows that
    // the snapshot reads the player's state; the 6 comes back as max_level.
    PlayingGame game(6, [](GameState& state) { state.stats.coins = 123; });
    game.ApplicationServices().AnalyticsService().Helper().ShopWindowEvent("open", "bottom_bar");
    // Takes the latest match, the one that the call above has just caused.
    const std::string event = Events(game, "open").back();
    EXPECT_EQ(KeysOf(event), kOnMap + "appsflyer_id is_tester st1 st2 video_available");
    EXPECT_THAT(event, StartsWith(R"({"name":"open","sku":"puzzle","sessions":1,"games":0,"max_level":6,)"));
    EXPECT_THAT(event, HasSubstr(R"("coins":123,"axgroup":-1,)"));
    // The streak's id is matched as digits, so that the test does not depend on its value.
    EXPECT_THAT(event, testing::ContainsRegex(R"("enp":0.0,"payer":false,"streak_event_id":"[0-9]+",)"));
    EXPECT_THAT(event, EndsWith(R"("is_tester":false,"st1":"bottom_bar","st2":"shop_window","video_available":true})"));
    // Compares the whole text, so both sinks must get the same fields, values and order.
    EXPECT_EQ(Events(game, "open", kFirebaseSink).back(), event);
}

TEST(Analytics, ALevelReportsItsStartItsTapsAndItsEnd) {
    PlayingGame game(6);
    // The top row holds an entry arrow at 0,0, a free cell at 1,0 and red cars at 2,0 and 3,0. The
    // taps below rely on these places.
    game.StartLevel(game.TextLevel(R"(
        moves: 9
        cars: R6
        >    .     R     R  #
        _    #     #     #  #
        R    bin2  tire2 wreck2 #
    )",
                                   6));
    // Only the beginning of the key list is fixed here; the start event may carry more keys after
    // boardVersion.
    EXPECT_THAT(
        KeysOf(Events(game, "game_started").at(0)),
        StartsWith(kInLevel + "st1 st2 value moves_left score cars_starting seed car_seed garage_seed boardVersion"));

    // A tap on a car counts as miss 1 and one on the free cell as miss 2. The move from the arrow
    // then matches and starts the count again, so the last tap is miss 1 and not 3.
    game.TapCell({2, 0});
    game.TapCell({1, 0});
    game.Move({0, 0});
    game.TapCell({1, 0});
    EXPECT_THAT(Events(game, "missclick"),
                ElementsAre(EndsWith(R"("st2":"False","st3":"car","missed":1})"),
                            EndsWith(R"("st3":"board","missed":2})"), EndsWith(R"("missed":1})")));
    const Texts clicks = Events(game, "arrow_click");
    // One move of the nine is spent, which leaves 8, and st2 gives the arrow's cell as x_y. The
    // three stray taps cause no arrow_click.
    ASSERT_THAT(clicks,
                ElementsAre(EndsWith(R"("st1":"gameplay","st2":"0_0","st3":"match","moves_left":8,"car":"Red"})")));
    EXPECT_EQ(KeysOf(clicks[0]), kInLevel + "st1 st2 st3 moves_left car");

    // Giving up ends the level at once, and the end event must report it as "terminate" with the
    // result "lose".
    game.Play().Manager()->GameForfeit();
    const std::string end = Events(game, "game_finished").at(0);
    EXPECT_EQ(KeysOf(end), kInLevel +
                               "st1 st2 st3 value moves_left moves_made cars_escaped cars_matched_log "
                               "cars_matched_by_count cars_matched_by_color cars_remaining seed boardVersion "
                               "gameplay_result");
    EXPECT_THAT(end, testing::AllOf(HasSubstr(R"("st3":"terminate")"), EndsWith(R"("gameplay_result":"lose"})")));
}

}  // namespace
}  // namespace Vantor
