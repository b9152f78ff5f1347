#include <map>
#include <set>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_popup.h"
#include "app/ui/popups_manager.h"
#include "server/backend.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/whole_game/steady_player.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

// A new player's first levels teach the board; from the fourth on, the features around it come in one by one.
constexpr int kFirstLevelWithFeatures = 4;
constexpr int kLastLevelWatched = 10;

// What every level opens, and the prize of a feature, which comes with the popup that follows it: no new thing.
const std::set<std::string> kEveryLevel = {"PreLevelPopup",  "LevelLoaderScreen",
                                           "LevelWonPopup",  "LevelWonCoinAnimationPopup",
                                           "TutorialBubble", "EventYourReward"};

// The popups of one feature, by the beginning of their names: its introduction, its screens and its prizes are one
// new thing.
constexpr const char* kFeatures[] = {"WinStreak", "ProgressEvent", "StarRace", "RewardRush", "Promotion", "Spin"};

std::string FeatureOf(std::string popup) {
    popup = popup.substr(0, popup.find('('));
    // The name that the leagues ask for is the star race's, the one league of the first levels.
    if (popup.starts_with("TimedEvent")) return "StarRace";
    for (const std::string_view feature : kFeatures) {
        if (popup.starts_with(feature)) return std::string(feature);
    }
    return popup;
}

// A new player who wins level after level meets at most one feature that it has not seen before per won level, from
// the fourth level on: each event's introduction, an offer or a question waits for a level of its own. The game has
// its server, as it does when it is played, so that the star race, which only a server runs, comes in too.
TEST(FirstLevels, EachWonLevelBringsAtMostOneNewThing) {
    TemporaryFolder serverFolder;
    WatchedGame game({}, Online());
    Server::BackendOptions options{Online().serverSecret, serverFolder.Path()};
    options.clock = [&game] { return game.Platform().Clock().UtcMilliseconds() / 1000; };
    const Server::Backend server(options);
    game.Serve(server);
    SteadyPlayer player(game);
    game.WaitFor(kConsentButton);
    std::set<std::string> met = kEveryLevel;
    std::set<std::string> fresh;
    const Lifetime watching;
    game.Services().Views().Popups().Manager().OnPopupShow().Subscribe(watching, [&](IPopup& popup) {
        const std::string feature = FeatureOf(popup.Go().Name());
        if (met.insert(feature).second) fresh.insert(feature);
    });
    for (int level = 1; level < kFirstLevelWithFeatures; ++level) player.PlayThrough(level);
    for (int level = kFirstLevelWithFeatures; level <= kLastLevelWatched; ++level) {
        fresh.clear();
        player.PlayThrough(level);
        EXPECT_LE(fresh.size(), 1U) << "on the way to winning level " << level << ": "
                                    << fmt::format("{}", fmt::join(fresh, ", "));
    }
}

}  // namespace
}  // namespace Vantor
