/*
 * Publishes one news item through a test server's content, starts a game on that server, and
 * follows the item to its popup, its map icon and the address its button opens. PublishNews has to
 * run before the game is constructed, so that the very first start meets the news. The play test
 * restarts one game twice, since the limit of two shows is spent start by start; the look test
 * takes pictures at two screen heights. The Star Race intro can stand before or after the news, so
 * both tests close it on the way.
 */
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/content/model/settings.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/social/communication_service.h"
#include "tests/journeys/social/one_server.h"
#include "tests/journeys/support/loading.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

constexpr char kPopup[] = "CommunicationPopup";
constexpr char kIcon[] = "IconCommunicationPopup/Button";

// The news of one week, published with the game's content: two start-up shows, then from the map only. An earlier
// quoted text in the link is no address to open.
void PublishNews(const OneServer& one) {
    const ServerFolder& folder = one.folder;
    const auto file = folder.content / StoragePaths::SettingsFor(-1);
    auto settings = JSON::Deserialize<Settings>(ReadFile(file)).value();
    auto news = std::make_shared<CommunicationModel>();
    news->id = 1;
    news->minLevel = 1;
    news->maxLevel = 200;
    // The first start and the first restart use these two up, so the second restart must show no
    // popup.
    news->impressions = 2;
    news->skin = "News/SpinWeekPoster";
    news->iconSkin = "News/Megaphone";
    news->buttonLabel = "CommunicationPopup_ReadMore";
    // A reader of the link that took the first quoted text would ask for the file, and the exact
    // match on RequestedUrls would fail.
    news->deepLink = R"(see "file:///etc/hosts" or deeplink_URL("https://carpool.example/news?week=2"))";
    auto window = std::make_shared<CommunicationCalendar>();
    window->id = 1;
    // Refers to the id of the news above; change the two together.
    window->popupId = 1;
    window->endDate = std::int64_t{4'102'444'800'000};  // 2100
    settings.communicationPopups = Rows<CommunicationModel>{news};
    settings.communicationCalendar = Rows<CommunicationCalendar>{window};
    WriteFile(file, Compress(JSON::Stringify(settings)));
    // Raised last, once the new settings are written, so that a game which sees the higher version
    // finds the news in them.
    folder.EditVersions([](Versions& versions) { ++versions.version; });
}

void CloseIntroIfShown(PlayingGame& game) {
    if (game.IsShown("StarRaceIntroPopup")) CloseStarRaceIntro(game);
}

// Starts the game again inside the same PlayingGame, so its window keeps the list of requested
// addresses across restarts.
void Restart(PlayingGame& game) {
    game.Services().RestartService().RestartGame();
    game.Step(2);
    game.SetEventPopupsAside();
    Load(game);
    game.Run(2);
}

TEST(Communication, TheNewsGreetsTwiceThenStaysOnTheMapAndItsButtonOpensItsAddress) {
    const OneServer one;
    PublishNews(one);
    PlayingGame game(20, {}, HeadlessOptions().size, one.launch);
    CloseIntroIfShown(game);
    game.WaitFor(std::string(kPopup) + "/MainWindow/ButtonConfirm");
    game.Run(0.5F);
    game.Tap(std::string(kPopup) + "/MainWindow/ButtonConfirm");
    game.WaitUntilGone(kPopup);
    EXPECT_THAT(game.Platform().Window().RequestedUrls(), ElementsAre("https://carpool.example/news?week=2"));

    Restart(game);
    CloseIntroIfShown(game);
    game.WaitFor(std::string(kPopup) + "/MainWindow/Close");
    game.Run(0.5F);
    game.Tap(std::string(kPopup) + "/MainWindow/Close");
    game.WaitUntilGone(kPopup);

    // The third start shows it no more; the map's icon still does, and closing it opens nothing.
    Restart(game);
    CloseIntroIfShown(game);
    EXPECT_FALSE(game.IsShown(kPopup));
    game.Tap(kIcon);
    game.WaitFor(std::string(kPopup) + "/MainWindow/Close");
    // Tells an opening by the icon from one at start-up.
    EXPECT_EQ(game.Services().CommunicationService().EntryPlacement(), "map");
    game.Run(0.5F);
    game.Tap(std::string(kPopup) + "/MainWindow/Close");
    game.WaitUntilGone(kPopup);
    // Still the one address from the first start: neither the restarts nor the cross added
    // another.
    EXPECT_EQ(game.Platform().Window().RequestedUrls().size(), 1U);
}

TEST(CommunicationLook, TheNewsPopupAndItsIcon) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        const OneServer one;
        PublishNews(one);
        PlayingGame game(20, {}, screen, one.launch);
        CloseIntroIfShown(game);
        game.WaitFor(std::string(kPopup) + "/MainWindow/ButtonConfirm");
        game.Run(1);
        game.SaveScreenshot(Testing::BuildFolder() /
                            ("screenshots/communication_" + std::to_string(screen.y) + ".png"));
        game.Tap(std::string(kPopup) + "/MainWindow/Close");
        game.WaitUntilGone(kPopup);
        // Unless the news ends the greetings, the next one follows.
        game.WaitFor("StarRaceIntroPopup/Close");
        CloseStarRaceIntro(game);
        game.Run(2);
        game.SaveScreenshot(Testing::BuildFolder() /
                            ("screenshots/communication_icon_" + std::to_string(screen.y) + ".png"));
    }
}

}  // namespace
}  // namespace Vantor
