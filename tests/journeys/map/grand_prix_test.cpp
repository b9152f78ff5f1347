#include <gtest/gtest.h>

#include "app/liveops/model/grand_prix_event_config.h"
#include "app/map/views/episodes/banner_grand_prix.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/label.h"
#include "tests/journeys/map/map_game.h"
#include "tests/journeys/support/watched_game.h"

namespace Vantor {
namespace {

/// The map's end while the grand prix runs, as the last segment lays it out on entering.
struct GrandPrixMap : MapGame {
    explicit GrandPrixMap(int level) : MapGame(level, {}, {540, 960}) {
        ApplicationServices().SettingsService().Content().goldenGrandPrix->enable = true;
        Visit();
    }

    void Visit() {
        Views().Screens().ShowMenu(SubScreenType::Settings);
        Run(1);
        ShowMap();
        LookAt(1000);
    }
    Node Banner() {
        const std::vector<Node> banners = OnMap("MapBannerGrandPrix");
        EXPECT_EQ(banners.size(), 1U);
        return banners.empty() ? Node() : banners.front();
    }
    bool Shows(std::string_view part) { return Banner().At(part).ActiveInHierarchy(); }
};

TEST(GrandPrixBanner, OnTheLastLevelItEncouragesAndBelowItIsNotThere) {
    GrandPrixMap last(kLastLevel);
    EXPECT_TRUE(last.Shows("Callout"));
    EXPECT_TRUE(last.Shows("MotivationalTextObject"));
    EXPECT_EQ(last.Text("MapBannerGrandPrix/MotivationalTextObject/MotivationalText"),
              "You have reached the end of the road. What a drive!");
    for (const char* part : {"Timer", "JoinButton", "LeaderboardButton", "PlayerStripe"}) {
        EXPECT_FALSE(last.Shows(part)) << part;
    }
    last.Screenshot("grand_prix_last_level");

    GrandPrixMap below(kLastLevel - 1);
    EXPECT_TRUE(below.OnMap("MapBannerGrandPrix").empty());
    EXPECT_TRUE(below.OnMap("MapLvlEndless").empty()) << "the grand prix takes the endless levels' place";
}

TEST(GrandPrixBanner, PastTheLastLevelItInvitesThePlayerToJoinTheSeason) {
    GrandPrixMap game(kLastLevel + 1);
    for (int visit = 0; visit < 2; ++visit) game.Visit();
    EXPECT_TRUE(game.OnMap("MapLvlEndless").empty()) << "the grand prix takes the endless levels' place";
    EXPECT_TRUE(game.Shows("JoinButton"));
    EXPECT_TRUE(game.Shows("Timer"));
    EXPECT_EQ(game.Text("MapBannerGrandPrix/JoinButton/ButtonContent/ButtonJoinText"), "Join");
    EXPECT_FALSE(game.Shows("PlayerStripe"));
    EXPECT_FALSE(game.Shows("LeaderboardButton"));
    game.Screenshot("grand_prix_join");

    // Without the game's server the join is refused, and the player is told so.
    game.TapWorld(game.Banner().At("JoinButton").Position());
    game.WaitFor("ConnectScreen");
    EXPECT_TRUE(game.Shows("JoinButton"));
}

// The player's entry in this season, as the segment shows it to a player in the grand prix, at the end of a map that
// has no banner of its own yet.
TEST(GrandPrixBanner, ThePlayersEntryLeadsIntoTheGrandPrixAndItsLeaderboard) {
    GrandPrixMap game(kLastLevel - 1);
    BannerGrandPrixOn banner(game.Views(), LeaguePlayerData{.position = 2, .score = 57});
    banner.ShowAt(game.Map().MapParent(), game.Map().Provider().MapGrandPrixBannerPosition());
    game.Run(0.5F);
    const Node go = banner.Go();
    for (const char* part : {"Callout", "Timer", "PlayerStripe", "ButtonAdditions", "LeaderboardButton"}) {
        EXPECT_TRUE(go.At(part).ActiveInHierarchy()) << part;
    }
    EXPECT_FALSE(go.At("JoinButton").ActiveInHierarchy());
    EXPECT_EQ(go.At("PlayerStripe/Stars").Require<Label>()->Text(), "57");
    EXPECT_EQ(go.At("LeaderboardButton/ButtonContent/ButtonLeaderboardText").Require<Label>()->Text(), "Leaderboard");
    game.Screenshot("grand_prix_on");

    // Without the game's server the standings cannot be had, and the player is told so.
    game.TapWorld(go.At("LeaderboardButton").Position());
    game.WaitFor("ConnectScreen/OkButton");
    game.Tap("ConnectScreen/OkButton");
    game.WaitUntilGone("ConnectScreen");

    game.Map().SetLastLevelFromEndlessLevels(1);
    game.TapWorld(go.At("MapButtonBig").Position());
    game.WaitFor("PreLevelPopup");
    EXPECT_EQ(game.Map().LastLevel(), kLastLevel + 1);
    EXPECT_EQ(game.Text("PreLevelPopup/Title"), "Grand Prix");
    banner.Hide();
}

}  // namespace
}  // namespace Vantor
