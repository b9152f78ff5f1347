/*
 * Exercises the developer service inside a game that the test steps itself, with a client
 * connected to the service's own port. The client is given a callback that steps the game, so that
 * the server can answer while the test waits on the same thread. Requests go either to the console
 * or straight to the server's actions, and the tests compare the replies as well as the resulting
 * game state. Steps in a list share that state, so their order matters.
 */
#include "app/dev/dev_service.h"

#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/popups_manager.h"
#include "gameplay/rules/board_controller_base.h"
#include "shared/storage/files.h"
#include "tests/app/dev/automation_client.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

namespace Vantor {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

struct DevTest : testing::Test {
    struct Exchange {
        std::string request;
        // A step without a reply expects an empty one, which is how a console command that
        // succeeds with nothing to report answers.
        testing::Matcher<std::string> reply = "";
    };

    // The services are replaced when the game restarts, so the service is initialised with the
    // present ones and again with each later set. The subscription is tied to the life of the
    // process, which outlasts a single run of the game.
    DevTest() {
        dev.Init(game.Services());
        game.App().OnServicesReady().Subscribe(game.App().Process().Life(),
                                               [this](ICarServices& next) { dev.Init(next); });
    }

    void ExpectConsole(const std::vector<Exchange>& steps) {
        // A mismatch is recorded and the remaining steps still run; the request is printed because
        // the lists give no other clue to which step failed.
        for (const Exchange& step : steps) EXPECT_THAT(client.Console(step.request), step.reply) << step.request;
    }
    void ExpectReplies(const std::vector<Exchange>& steps) {
        for (const Exchange& step : steps) EXPECT_THAT(client.Ask(step.request), step.reply) << step.request;
    }

    // These members are initialised in this order, and each needs the ones before it: the service
    // lives in the game's process, the port comes from the service, and the client needs the port.
    // Listening therefore begins before the constructor body calls Init.
    PlayingGame game{20};
    DevService& dev = game.App().Process().Create<DevService>(game.App().Process());
    int port = dev.Listen(0, kAutomationToken);
    AutomationClient client{port, kAutomationToken, [this] { game.Step(); }};
};

// Only whoever may read the player's files learns the token, and a client without it changes nothing.
TEST_F(DevTest, TheTokenIsInTheDataFolderForThePlayerAlone) {
    const std::filesystem::path file = game.Platform().Files().FullPath("automation.token");
    EXPECT_EQ(ReadFile(file), kAutomationToken + "\n");
    // The comparison is exact, so a single extra permission for the group or others fails it.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Sets a known amount first, so that the stranger's 4242 would show if it were accepted.
    ExpectConsole({{"setCoins 100"}});
    const AutomationClient stranger{port, "", [this] { game.Step(); }};
    // The request is sent raw, in the form the server receives a console command, and the refusal
    // is then read separately.
    stranger.Send("consoleCommand@setCoins 4242\r\n");
    EXPECT_THAT(stranger.Read(), HasSubstr("automation.token"));
    EXPECT_EQ(game.State().stats.coins, 100);
}

TEST_F(DevTest, TheLoadingChartHidesShortStepsUntilAsked) {
    const auto bars = [&] { return game.At("Chart/Content").ChildCount(); };
    ExpectConsole({{"spawnLoadingTimeView"}});
    const int longSteps = bars();
    EXPECT_EQ(game.Text("Chart/Entry/Name"), "TotalTime");
    game.Tap("LoadingTimeMeasurementView/ShowShort");
    // Compares counts rather than fixed numbers, so the test depends only on loading having at
    // least one step that is hidden at first.
    EXPECT_GT(bars(), longSteps);
    game.Tap("LoadingTimeMeasurementView/Close");
    EXPECT_FALSE(game.IsShown("LoadingTimeMeasurementView"));
}

TEST_F(DevTest, CommandsChangeWhatThePlayerHasAndSayWhenTheyCannot) {
    // Amounts are clamped instead of wrapping: 100 plus 2147483647 stays at 2147483647, and adding
    // -2147483648 to that gives -1, which becomes 0. A number too large for an int is refused like
    // a word. The boosters add up to 1 + 2 + 2 = 5 because CLEAN, CLOWN and 2 all select the same
    // one. Booster names are case-sensitive when changing an amount, while getBonusCarCount
    // accepts "clown".
    ExpectConsole({
        {"setCoins 120"},
        {"addCoins -20"},
        {"getCoinsAmount", "coins: 100"},
        {"addCoins 2147483647"},
        {"getCoinsAmount", "coins: 2147483647"},
        {"addCoins -2147483648"},
        {"getCoinsAmount", "coins: 0"},
        {"setCoins 7"},
        {"setCoins -5"},
        {"getCoinsAmount", "coins: 0"},
        {"setLives 2"},
        {"addLives -3"},
        {"getLives", "livesLeft: 0"},
        {"setLives 2"},
        {"addLives -3 FALSE"},
        {"getLives", "livesLeft: 0"},
        {"addLives 9 FALSE"},
        {"getLives", "livesLeft: 9"},
        {"setLives -4"},
        {"getLives", "livesLeft: 0"},
        {"setLives 2"},
        {"setLives many", "Incorrect type for many, expected an integer"},
        {"getLives", "livesLeft: 2"},
        // A refused argument changes nothing.
        {"setCoins 7"},
        {"setCoins abc", "Incorrect type for abc, expected an integer"},
        {"setCoins 99999999999", "Incorrect type for 99999999999, expected an integer"},
        {"getCoinsAmount", "coins: 7"},
        {"setBoostAmount 1 CLEAN"},
        {"addBoost 2 CLOWN"},
        {"addBoost 2 2"},
        {"addBoost 2 clown", "There is no booster called clown"},
        {"setBoostAmount 2 TOW", "There is no booster called TOW"},
        {"getBonusCarCount clown", "carType: CLEAN, quantity: 5"},
        {"setBoostAmount -1 CLOWN"},
        {"getBonusCarCount clown", "carType: CLEAN, quantity: 0"},
        {"addBoost 4 CLOWN"},
        {"addBoost -9 CLOWN"},
        {"getBonusCarCount clown", "carType: CLEAN, quantity: 0"},
        {"getBonusCarCount bus", "Not found: bus car"},
        {"copyPlayerInfo", MatchesRegex("playerInfo: test_id: [^\n]*;build_version: [^\n]*")},
        {"changeSpeed -1", "The speed cannot be below 0"},
        {"fly", "Command fly could not be found"},
        {"setCoins", "setCoins takes exactly 1 argument"},
        {"win", "No level is running"},
        {"isTutorialLevel", "No level is running"},
        {"getMovesLeft", "Getting number of moves failed, are you not in the saga map?"},
        {"validateBoards"},
        {"validateSingleBoardById 987654", HasSubstr("987654")},
    });
}

TEST_F(DevTest, ProgressMovesWithinItsBounds) {
    const int last = game.Services().EpisodeService().MaxLevel();
    // Each step starts from the level the previous one left. The unknown level 99999 leaves the
    // initial 20 alone, addLevel without a number adds one, and the large steps stop at 1 and at
    // the last level, even where the plain sum 1 + 2147483647 would overflow.
    const std::pair<const char*, int> steps[] = {{"startLevel 99999", 20},      {"addLevel", 21},  {"addLevel -100", 1},
                                                 {"addLevel 2147483647", last}, {"setLevel 7", 7}, {"setLevel -3", 1}};
    for (const auto& [line, level] : steps) {
        client.Console(line);
        game.Run(0.2F);
        EXPECT_EQ(game.State().Level(), level) << line;
    }
    // Changing the progress, or asking for a level that does not exist, must not have started a
    // game.
    EXPECT_EQ(game.Play().Manager(), nullptr);
}

TEST_F(DevTest, ALevelIsStartedInspectedAndWon) {
    // Without a running level, the arrow requests explain themselves while getLevelIdAndSeed
    // answers with nothing.
    ExpectReplies(
        {{"getLevelIdAndSeed"}, {"getArrows", "No arrows active found"}, {"getArrow@1@1", "No arrows active found"}});
    // The win is asked for straight after the start, before the game has had time to finish the
    // intro, so it must be refused.
    ExpectConsole({{"DisableTutorial true"}, {"startLevel 6"}, {"win", "The level's intro is not over"}});
    const IGame& level = game.WaitForIntro();

    const std::string arrows = client.Ask("getArrows");
    const JsonDocument rows = JsonDocument::Parse(arrows);
    // The reply is an array of rows, each an array of arrows; the first arrow of the first row
    // serves as the sample for the checks below.
    const JsonReader first = rows.Root().Items().at(0).Items().at(0);
    const Point cell{first["x"].AsInt(), first["y"].AsInt()};
    const Vec2 onScreen = Vec2(first["onScreenX"].AsFloat(), first["onScreenY"].AsFloat());
    // The reported position is a fraction of the screen, so it is scaled to pixels before being
    // compared with the cell; less than one pixel of difference is allowed.
    EXPECT_LT(glm::distance(onScreen * game.GetRuntime().GetCamera().ScreenSize(), game.ScreenPointOfCell(cell)), 1);
    ExpectReplies({
        {fmt::format("getArrow@{}@{}", cell.x, cell.y), "[" + first.Text() + "]"},
        {"getArrow@a@1", "Parameters are not integer numbers"},
        {"getArrow@-1@500", "There is no arrow on specified location"},
        {"getArrowGroups", StartsWith(R"([[{"x":"1","y":"0",)")},
        {"getLevelIdAndSeed",
         fmt::format(R"([{{"level_id":"{}","seed":"{}"}}])", level.Board().id, level.Settings().seeds.board)},
    });
    // After a win the level still reports one move, and the result arrives only once the game has
    // run on.
    ExpectConsole({{"getCurrentCar", StartsWith("type: NONE, color: ")}, {"win"}, {"getMovesLeft", "moves: 1"}});
    EXPECT_EQ(game.WaitForResult(), GameResult::Won);
}

TEST_F(DevTest, OneLevelReplacesAnotherAndCanBeMadeToRunOutOfMoves) {
    const int id = game.Services().BoardService().GetBoard(21)->id;
    // The unknown id gets an empty reply and does not stop the known one after it from starting
    // level 21.
    ExpectConsole({{"DisableTutorial true"}, {"startLevelById 987654"}, {fmt::format("startLevelById {}", id)}});
    EXPECT_EQ(game.WaitForIntro().Position(), 21);
    EXPECT_EQ(game.State().Level(), 21);
    ExpectConsole({{"startLevel 22"}});
    EXPECT_EQ(game.WaitForIntro().Position(), 22);
    bool outOfMoves = false;
    // The subscription has to follow the second WaitForIntro, since it belongs to the controller
    // of level 22. It must also precede failGame, or the event would be missed.
    game.Game().Controller().OnOutOfMoves().Subscribe(game.Game().Life(), [&] { outOfMoves = true; });
    ExpectConsole({{"failGame"}, {"getMovesLeft", "moves: 0"}});
    EXPECT_TRUE(outOfMoves);
}

TEST_F(DevTest, ALevelStartsOnlyWithNoPopupOverItAndInItsEpisodesScenery) {
    const auto background = [&] { return game.Services().Views().Layers().GetGameCanvas().Children().at(0).Name(); };
    const auto sceneryOf = [&](int level) { return game.Services().EpisodeService().GetBackground(level); };
    ExpectConsole({{"DisableTutorial true"}});
    game.Services().Views().Popups().Common().ShowConnect();
    ExpectConsole({{"startLevel 14", "Close the open popup first"}});
    // Gives a start that was merely delayed the time to show itself before checking that no level
    // exists.
    game.Run(0.5F);
    EXPECT_EQ(game.Play().Manager(), nullptr);
    game.Tap("ConnectScreen/OkButton");
    game.WaitUntilGone("ConnectScreen");

    // If both levels had the same scenery, the loop below could not tell a changed background from
    // one left over.
    ASSERT_NE(sceneryOf(14), sceneryOf(16));
    for (const int level : {14, 16}) {
        ExpectConsole({{fmt::format("startLevel {}", level)}});
        EXPECT_EQ(game.WaitForIntro().Position(), level);
        const std::string scenery = sceneryOf(level);
        // Only the part after the last slash is compared: "a/b/Park" gives "Park". Without a
        // slash, npos + 1 wraps to 0 and keeps the whole name. A prefix match allows the node's
        // name to carry a suffix.
        EXPECT_THAT(background(), StartsWith(scenery.substr(scenery.rfind('/') + 1))) << level;
    }
}

// The rush hour pays for the moves that are left, so the command leaves as many as the stars ask for.
TEST_F(DevTest, ALevelIsWonWithTheStarsAskedFor) {
    ExpectConsole({{"DisableTutorial true"}, {"SkipMapEntranceFlow"}});
    for (const int stars : {1, 2, 3}) {
        // Each star count gets a level of its own, 17 to 19, so that no score from an earlier
        // round can be mistaken for the new one.
        const int level = 16 + stars;
        ExpectConsole({{fmt::format("startLevel {}", level)}});
        game.WaitForIntro();
        ExpectConsole({{fmt::format("CompleteGameWithGivenAmountOfStars {}", stars)}});
        EXPECT_EQ(game.WaitForResult(), GameResult::Won);
        // Scores are indexed from zero, so level 17 is at 16. The stars are then worked out from
        // the stored score by the game's own service.
        const int score = game.State().playerProgress.scores.at(level - 1);
        EXPECT_EQ(game.Services().LevelScore().GetStarCount(level, score), stars) << "score " << score;
        game.Tap("LevelWonPopup/Close");
        // The next startLevel is refused while a popup is open, so the round ends only when none
        // is active.
        game.WaitUntil([&] { return game.Services().Views().Popups().Manager().Active() == nullptr; }, "the map");
    }
    ExpectConsole({{"startLevel 2"}});
    game.WaitForIntro();
    ExpectConsole(
        {{"CompleteGameWithGivenAmountOfStars 3", "This level has no rush hour, so its stars cannot be chosen"}});
    // The refused command must not have ended level 2, so there is no result, although three
    // levels were won before it.
    EXPECT_EQ(game.Play().LastGameInfo(), std::nullopt);
}

TEST_F(DevTest, SettingsAndErrorsAreRead) {
    const auto& boards = RowsOf(game.Services().SettingsService().Content().boards);
    // Field names in a settings path ignore case, unlike the action name in GETARROWS. A
    // collection can be indexed before or after naming a field: boards@0@POSITION and
    // Boards@position@2 both reach one row's value. Expected values come from the loaded content,
    // so editing the content does not break the test.
    ExpectReplies({
        {"GETARROWS", "Command not recognized: \n"},
        {"consoleCommand", "Terminal command was empty or Terminal is not enabled"},
        {"getSettings", HasSubstr(R"("Boards":[{)")},
        {"getSettings@boards@0@POSITION", std::to_string(boards.at(0)->position)},
        {"getSettings@Boards@position@2", std::to_string(boards.at(2)->position)},
        {"getSettings@Nope", "Can't find field Nope"},
        {"getSettings@Boards@-1", "Index: -1 is not in range of collection."},
        {"getSettings@Boards@0@0", "Field is not an collection."},
        {"getSettings@Boards@nope", "Can't find fields: nope"},
        {"getSettings@Boards@0@nope", "Can't find field: nope"},
    });
    client.Send("\r\n");
    EXPECT_EQ(client.Read("\n "), "Action is null");
    // An ad result is sent to the client without a request, so it is only read here.
    dev.OnAdResult(Placement::Spin, AdType::Rewarded, {AdStatus::Skipped, "net"});
    EXPECT_THAT(client.Read("\"}"), HasSubstr(R"("AdResult":{"status":"Skipped","networkName":"net"},"Timestamp":")"));

    game.AllowErrors();
    Log::Error("first");
    game.GetScene().Guarded([] { throw std::runtime_error("second"); });
    // Errors come back newest first and each request removes the one it returns. The exception
    // thrown inside Guarded is reported with type 4, the logged error with type 0.
    ExpectReplies({
        {"getLastError", MatchesRegex(".*second.*\"Type\":4.")},
        {"getLastError", R"({"Condition":"first","StackTrace":"","Type":0})"},
        {"getLastError", R"({"Condition":"No errors","StackTrace":"","Type":0})"},
    });
}

TEST_F(DevTest, ElementsAreFoundByPath) {
    // Each child covers one reason to be listed or left out: Off is inactive, Away lies far
    // outside the screen, and Ghost is hidden by the zero alpha of its parent's group.
    game.GetRuntime().Templates().Add("Probe", R"({"Canvas": {}, "CanvasScaler": {},
        "/Half": {"anchor": [0, 0.5], "size": 432, "Button": {}, "/Text": {"Label": "Say \"hi\""}},
        "/Off": {"size": 10, "tag": "Clickable", "active": false},
        "/Away": {"pos": [5000, 0], "size": 10, "Button": {}},
        "/Faded": {"CanvasGroup": {"alpha": 0}, "/Ghost": {"size": 10, "Button": {}}}})");
    const Node probe = game.GetRuntime().Templates().Instantiate("Probe");
    probe.SetName("P");
    // Anchored to the left edge with its pivot in the middle, Half straddles that edge, so its own
    // centre is at x 0. The position expected below is about 0.1, a point within the visible part.
    probe.At("Half").SetPivot({0.5F, 0.5F});
    const auto lists = [](const char* path) { return HasSubstr(fmt::format(R"("Object path":"{}")", path)); };
    // Child indexes start at zero, so /P@1 is Off. An inactive child is reachable by index through
    // its active parent, while its own path finds nothing.
    ExpectReplies({
        {"listAll", lists("/P/Off")},
        {"listActive", AllOf(lists("/P/Away"), Not(lists("/P/Off")))},
        {"listActiveOnScreen", AllOf(lists("/P/Half"), Not(lists("/P/Away")), Not(lists("/P/Faded/Ghost")))},
        {"checkForActiveInLocation@/P", StartsWith(R"([{"Object name":"Off",)")},
        {fmt::format("checkTreeLocation@{}", probe.Id()), R"([{"Object path":"/P"}])"},
        {"checkTreeLocation@-5"},
        {"elementState@/P@1", StartsWith(R"([{"Object state":"inactive",)")},
        {"elementState@/P/Off", "No such element found\n"},
        {"elementState", "No element specified\n"},
        {"getxy@/P/Half", EndsWith(R"(","Inner text":"Say \"hi\""}])")},
        {"getOnScreenXY@/P/Half", MatchesRegex(R"(.*"position":"0\.(1|0999).*)")},
        {"getxy@/P", "The path is not correct\n"},
        {"getxy@/P@1", "The path or index is not correct\n"},
        {"getxy@/P@a", "Incorrectly formatted index\n"},
        {"getMetaData@/P@1", HasSubstr(R"("Object tag":"Clickable")")},
        {"getMetaData", "Nothing found"},
    });
}

// The speed keys are the numeric keypad's; the main Return key belongs to whatever is typed.
TEST_F(DevTest, TheKeypadSpeedsTheGameAndOnlyItsEnterSetsTheSpeedBack) {
    const auto scale = [&] { return game.GetRuntime().Time().Scale(); };
    for (int i = 0; i < 5; ++i) game.Press(Key::KeypadPlus);
    // Five presses of 0.1 each raise the scale from 1 to 1.5; the tolerance absorbs the rounding
    // of repeated float additions.
    EXPECT_NEAR(scale(), 1.5F, 1e-4F);
    game.Press(Key::Enter);
    EXPECT_NEAR(scale(), 1.5F, 1e-4F);
    game.Press(Key::KeypadEnter);
    EXPECT_EQ(scale(), 1);
    // Twelve presses at that step would reach -0.2, so this checks that the scale stops at exactly
    // 0.
    for (int i = 0; i < 12; ++i) game.Press(Key::KeypadMinus);
    EXPECT_EQ(scale(), 0);
}

TEST_F(DevTest, TheAdsDebugInfoDescribesEachInterstitialPlacement) {
    // The capture must exist before the command runs, as the report is taken from the last message
    // logged at info level.
    const Testing::LogCapture logs;
    ExpectConsole({{"logAdsDebugInfo"}});
    ASSERT_FALSE(logs.infos.empty());
    const std::string& report = logs.infos.back();
    EXPECT_THAT(report, StartsWith("Interstitials placements debug info:\n==================\nSplashScreen\n"
                                   "[InterstitialManager] Current ad-id: "));
    for (const char* placement : {"\nPlayGame\n", "\nLostGame\n", "[InterstitialManager] Detected country: "})
        EXPECT_THAT(report, HasSubstr(placement));
    EXPECT_THAT(report, Not(HasSubstr("AddMoves")));
}

TEST_F(DevTest, TheConsoleCompletesRecallsAndOutlivesARestartAsTheServerDoes) {
    const auto enter = [&](const char* text) {
        game.Type(text);
        game.Press(Key::Enter);
    };
    game.Press(Key::Backquote);
    // The text begins with the character of the key that opened the console, which must be dropped
    // for help to be recognised.
    enter("`help");
    game.Type("setco");
    // Completion ignores case and leaves a space behind it, so typing 77 directly afterwards gives
    // "setCoins 77".
    game.Press(Key::Tab);
    enter("77");
    enter("jump");
    EXPECT_EQ(game.State().stats.coins, 77);
    EXPECT_THAT(game.Text("DevConsole/Output"), HasSubstr("setFuel: Sets fuel to [x]"));
    game.SaveScreenshot(Testing::BuildFolder() / "screenshots/dev_console.png");

    // Taken before the restart, so that the end of the first run's services can be observed
    // afterwards.
    const LifetimeRef firstRun = game.Services().Life();
    enter("restartGame");
    EXPECT_FALSE(firstRun.Alive());
    Load(game);
    // The same client still gets answers after the restart, and 77 + 3 = 80 shows that the coins
    // were kept.
    ExpectConsole({{"addCoins 3"}, {"getCoinsAmount", "coins: 80"}});
    // Going back three entries passes restartGame and jump and lands on "setCoins 77", which
    // returns the coins from 80 to 77. The two commands sent by the client are not in this
    // history.
    for (int i = 0; i < 3; ++i) game.Press(Key::Up);
    game.Press(Key::Enter);
    EXPECT_EQ(game.State().stats.coins, 77);

    game.Press(Key::Escape);
    EXPECT_FALSE(game.IsShown("DevConsole"));
    // Closing the console must also end text input, or the window would go on taking typed text
    // with no field to receive it.
    EXPECT_FALSE(game.Platform().Window().TakesText());
}

}  // namespace
}  // namespace Vantor
