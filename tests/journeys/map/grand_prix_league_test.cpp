/*
 * Plays a whole visit to a league against a server that the test itself runs: past the last level
 * the player joins from the map's banner, opens the standings, leaves for the settings and comes
 * back. The join and the standings take a while to arrive, so the test waits for them in the
 * game's state or scene before it checks them. The banner follows the join: the invitation before
 * it, the player's entry after it.
 */
#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/input_service.h"
#include "app/map/views/map_screen.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_views.h"
#include "server/http_server.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/watched_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

// Counted in UTC, this is 388,800 seconds, four and a half days, past the startDate below, so a
// server that reads this clock finds the feature's window open.
constexpr std::int64_t kLaunch = 1'767'614'400;  // the headless clock's first second

constexpr char kGrandPrix[] = R"([{"startDate": "2026-01-01", "endDate": "2027-01-01",
    "activationDates": [{"fromDate": "2026-01-01", "toDate": "2027-01-01"}]},
    {"enable": true, "leagueId": "GoldenGrandPrix", "minimumLevel": 1,
     "rewardsSettings": [{"segmentId": 1, "minRank": 1, "maxRank": 3, "rewards": [{"type": "COIN", "quantity": 9}]}]}])";

Server::BackendOptions GrandPrixOn(const ServerFolder& folder) {
    // Written first, so that the feature is in the folder by the time a server starts on these
    // options.
    folder.SetFeature("GoldenGrandPrix", kGrandPrix);
    Server::BackendOptions options = folder.Options();
    options.clock = [] { return kLaunch; };
    return options;
}

}  // namespace

TEST(GrandPrixLeague, JoiningFromTheMapsEndTakesAPlaceInTheSeasonThatTheBannerShowsAtOnce) {
    // The order matters: the server runs on the folder, and the game needs the server's address.
    // They are destroyed in reverse, so the game goes before its server.
    ServerFolder folder;
    Server::HttpServer server{GrandPrixOn(folder), {}};
    PlayingGame game(kLastLevel + 1, {}, {540, 960}, {server.Address(), Online().serverSecret, ""});
    // Looks the part up anew at each call, so a check after the join sees the banner as it is
    // then.
    const auto banner = [&](std::string_view part) { return game.Find(fmt::format("MapBannerGrandPrix/{}", part)); };
    game.Tap("StarRaceIntroPopup/Close");  // the race greets first
    game.WaitUntil([&] { return game.Services().InputService().IsActive(); }, "the map");
    game.Run(1);
    ASSERT_TRUE(banner("JoinButton")) << "the map opens at its end";
    EXPECT_FALSE(banner("PlayerStripe"));
    game.SaveScreenshot(Testing::BuildFolder() / "screenshots" / "map_grand_prix_league_join.png");

    game.TapWorld(banner("JoinButton").Position());  // a part of the map, below its canvas
    game.WaitUntil([&] { return game.State().grandPrixLeagueData.seasonNumber > 0; }, "the join");
    EXPECT_EQ(game.State().grandPrixLeagueData.leagueId, "GoldenGrandPrix");
    // The entry may not exist yet, or exist but be inactive, so the node is tested before it is
    // asked whether it is active.
    game.WaitUntil([&] { return banner("PlayerStripe") && banner("PlayerStripe").ActiveInHierarchy(); },
                   "the player's entry in place of the invitation");
    EXPECT_FALSE(banner("JoinButton"));
    EXPECT_EQ(game.Text("MapBannerGrandPrix/PlayerStripe/Stars"), "0");

    // The leaderboard lists the player's group, the player's own row among them.
    game.TapWorld(banner("LeaderboardButton").Position());
    game.WaitUntil([&] { return static_cast<bool>(game.Find("GrandPrixLeaderboardPopup/PlayerContainer/Points")); },
                   "the standings");
    EXPECT_EQ(game.Text("GrandPrixLeaderboardPopup/PlayerContainer/Points"), "0");
    EXPECT_FALSE(game.At("GrandPrixLeaderboardPopup/List/Content").Children().empty()) << "the group's places";
    game.Run(1);
    game.SaveScreenshot(Testing::BuildFolder() / "screenshots" / "map_grand_prix_leaderboard.png");
    game.Tap("GrandPrixLeaderboardPopup/MainWindow/Close");
    game.WaitUntilGone("GrandPrixLeaderboardPopup");

    // Leaving the map and returning shows that the entry outlasts the visit in which the player
    // joined.
    game.Tap("BottomBar/SettingsButton");
    game.Run(1);
    game.Tap("BottomBar/MapButton");
    game.WaitUntil([&] { return game.Services().InputService().IsActive(); }, "the map");
    game.Run(1);
    EXPECT_FALSE(banner("JoinButton"));
    ASSERT_TRUE(banner("PlayerStripe"));
    EXPECT_TRUE(banner("LeaderboardButton"));
    EXPECT_EQ(game.Text("MapBannerGrandPrix/PlayerStripe/Stars"), "0") << "joined without a score";
    game.SaveScreenshot(Testing::BuildFolder() / "screenshots" / "map_grand_prix_league_joined.png");
}

}  // namespace Vantor
