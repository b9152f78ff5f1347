/*
 * Checks the developer tools at two levels. Plain tests call the price reader, the seed checker
 * and the circle detector directly with tables of input. The fixture tests run a whole game
 * instead: a console command goes through the automation client to the developer service, a window
 * opens, taps and typed text work it, and the results are read back from the scene, the services
 * or the platform window. The client steps the game itself, so command, reply and frame all happen
 * on the test's own call.
 */
#include <gmock/gmock.h>

#include "app/dev/automation/test_client.h"
#include "app/dev/board_seeds.h"
#include "app/dev/circle_gesture.h"
#include "app/dev/dev_service.h"
#include "app/dev/fakers.h"
#include "app/dev/fps_panel.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "shared/storage/json_reader.h"
#include "tests/app/dev/automation_client.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {

// GoogleTest finds this printer by argument-dependent lookup, which would not see it inside the
// unnamed namespace below. With it, a failed match shows the seed and the reason as text.
void PrintTo(const WrongSeed& wrong, std::ostream* out) {
    *out << wrong.seed << ": " << wrong.reason;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(PaymentFaker, ReadsOnlyASignDigitsAndOnePoint) {
    const struct {
        const char* text;
        // Empty when the text must be refused; otherwise the amount as Money prints it, which can
        // differ from the input: "+2.5" loses its sign, "12." its point, and ".5" gains a zero.
        std::optional<const char*> amount;
    } cases[] = {
        {"4.99", "4.99"},
        {"-5", "-5"},
        {"+2.5", "2.5"},
        {"0.000001", "0.000001"},
        {"12.", "12"},
        {".5", "0.5"},
        {"4,99", {}},
        {"1,000.00", {}},
        {"1e3", {}},
        {" 4.99", {}},
        {"4.99 ", {}},
        {"", {}},
        {".", {}},
        {"-", {}},
        {"1.2.3", {}},
        {"$4", {}},
        {"--4", {}},
        {"nan", {}},
        {"inf", {}},
        {"0x10", {}},
        {"99999999999999999999999", {}},
    };
    for (const auto& c : cases) {
        const std::optional<Money> read = ReadPrice(c.text);
        // An assertion rather than an expectation, because the next line dereferences the expected
        // amount as soon as a price was read. A mismatch ends the test there, so later rows are
        // not tried.
        ASSERT_EQ(read.has_value(), c.amount.has_value()) << c.text;
        if (read) EXPECT_EQ(read->ToString(), *c.amount) << c.text;
    }
}

TEST(BoardSeeds, EachSeedIsCheckedAgainstTheRandomCarsOfItsLevel) {
    const auto randomCell = [](std::vector<std::string> status) {
        FieldData cell;
        cell.type = FieldType::Car;
        cell.objectData.status = std::move(status);
        return cell;
    };
    // Shared by each call of check below. It holds two random cars with a plain cell between them,
    // so a seed made of pairs needs four digits: "3142" is car 3 with direction 1, then car 4 with
    // direction 2. Dashes do not count, as "3-1-4-2" passes too.
    BoardData data;
    // A cell that is random in colour and in direction needs one pair, as the other does.
    data.fields = {randomCell({"RANDOM_COLOR", "RANDOM_DIRECTION"}), FieldData{}, randomCell({"RANDOM_DIRECTION"})};
    // The first seed becomes the easy one and the rest the regular ones, so the list must not be
    // empty. An empty pool sets no limit on the cars: "3142" passes without one and fails with {3,
    // 6}.
    const auto check = [&](std::vector<std::string> seeds, std::vector<int> pool = {},
                           std::optional<std::vector<int>> games = std::vector{3}) {
        Board board;
        board.easySeeds = {seeds.front()};
        board.regularSeeds = std::vector(seeds.begin() + 1, seeds.end());
        board.gamesRequiredToChangeSeed = std::move(games);
        // The board data outlives the call, so a pool left over from an earlier check would
        // otherwise still limit this one.
        data.randomness.inPool.clear();
        for (const int type : pool) data.randomness.inPool.push_back({.type = type});
        return CheckBoardSeeds(board, data, GameplayPrefabUtils::GetCars());
    };
    const auto wrong = [](const char* seed, const char* reason) { return WrongSeed{seed, reason}; };

    // Two-character seeds pass here although two cars take four digits as pairs. The next check
    // shows the same: "1a" is refused as a number, not for its length.
    EXPECT_THAT(check({"12,7", "12", "3142,9", "3-1-4-2,0"}), IsEmpty());
    // ElementsAre compares in order, so the easy seed has to be reported before the regular ones,
    // and the complaints about one seed in the order given here.
    EXPECT_THAT(check({"1a,3", "4294967296,1"}),
                ElementsAre(wrong("1a", "Not numeric"), wrong("1a", "Couldn't be parsed to int"),
                            wrong("4294967296", "Length does not match random cars count")));
    // Both faults of one seed are reported: in "9140" the car 9 does not exist, and the 0 at index
    // 3 is no direction. In "3125" the cars 3 and 2 are fine and only the 5 at index 3 is wrong.
    EXPECT_THAT(check({"3125,1", "9140,1"}),
                ElementsAre(wrong("3125", "Can't parse direction at index: 3"), wrong("9140", "No car with index:9"),
                            wrong("9140", "Can't parse direction at index: 3")));
    // Too short a seed would be read past its end, too long a one only in part.
    EXPECT_THAT(check({"31-4,", "314253,"}), ElementsAre(wrong("31-4", "Length does not match random cars count"),
                                                         wrong("314253", "Length does not match random cars count")));
    // Car 3 is in the pool and car 4 is not, so only the second pair is reported.
    EXPECT_THAT(check({"3142,1"}, {3, 6}), ElementsAre(wrong("3142", "No car in pool:4")));
    EXPECT_THAT(check({"5,1"}, {}, std::nullopt),
                ElementsAre(wrong("", "Expected gamesRequiredToChangeSeed length to be 1 board without boards")));
}

TEST(CircleGesture, AWholeTurnOnARoundEnoughRingOpensIt) {
    const Vec2 screen(540, 960);
    // A stroke of `points` points around (270, 480), `turns` times, with radii rx and ry.
    const auto stroke = [](float rx, float ry, int points, float turns = 1.1F) {
        std::vector<Vec2> path;
        for (int i = 0; i < points; ++i) {
            // The last point falls one step short of the full sweep. With 60 points and 1.1 turns
            // it lies at 59/60 of 1.1, about 1.08 turns, which still closes the ring. With 11
            // points the step is 0.1 turn and the stroke ends at about one turn, so that row
            // covers the ring with few points.
            const float angle = turns * 6.2831853F * static_cast<float>(i) / static_cast<float>(points);
            path.emplace_back(270 + rx * std::cos(angle), 480 + ry * std::sin(angle));
        }
        return path;
    };
    const auto reversed = [](std::vector<Vec2> path) { return std::vector(path.rbegin(), path.rend()); };
    // Half of the 60 points reach 29/60 of 1.1, about 0.53 turns. Two such strokes add up to more
    // than one turn, so the last row yields no circle only if letting go discards what was drawn.
    const auto half = [](std::vector<Vec2> path) { return std::vector(path.begin(), path.begin() + path.size() / 2); };
    const struct {
        const char* what;
        std::vector<std::vector<Vec2>> strokes;  // the pointer is let go after each
        int circles;
    } cases[] = {
        {"counter-clockwise", {stroke(150, 150, 60)}, 1},
        {"clockwise", {reversed(stroke(150, 150, 60))}, 1},
        {"slightly oval", {stroke(150, 120, 60)}, 1},
        {"too small: 15% of the shorter side", {stroke(40, 40, 60)}, 0},
        {"twice as wide as high", {stroke(200, 100, 60)}, 0},
        {"too quick: 10 points", {stroke(150, 150, 11)}, 0},
        {"let go halfway, then again", {half(stroke(150, 150, 60)), stroke(150, 150, 60)}, 1},
        {"two halves that make a circle", {half(stroke(150, 150, 60)), half(stroke(150, 150, 60))}, 0},
    };
    for (const auto& c : cases) {
        // A new detector for each row, so that points from one row cannot complete a circle in the
        // next.
        CircleGestureDetector detector;
        int circles = 0;
        // Declared after the counter that the callback writes to, and so destroyed before it.
        const Lifetime life;
        detector.CircleGestureDetected().Subscribe(life, [&] { ++circles; });
        for (const std::vector<Vec2>& path : c.strokes) {
            for (const Vec2 point : path) detector.Update(true, point, screen);
            detector.Update(false, {}, screen);
        }
        EXPECT_EQ(circles, c.circles) << c.what;
    }
}

// The developer build's windows, opened through the automation server in a running game.
struct ConsoleWindowsTest : testing::Test {
    // The game already has its services when this body runs, so the first Init is called by hand.
    // The subscription hands over each later set. It is bound to the life of the process, not of
    // the services, because those end with a restart and the developer service has to go on.
    ConsoleWindowsTest() {
        dev.Init(game.Services());
        game.App().OnServicesReady().Subscribe(game.App().Process().Life(),
                                               [this](ICarServices& next) { dev.Init(next); });
    }

    // Type names no field, so the tap has to come first to choose the one that receives the text.
    void TypeInto(std::string_view path, const std::string& text) {
        game.Tap(path);
        game.Type(text);
    }
    Money MoneySpent() { return game.State().stats.moneySpend; }

    // The order of these three members matters: the service is created in the game's process, and
    // the client needs what the service's Listen returns. Members are initialised in the order
    // they are declared and destroyed in reverse.
    PlayingGame game{20};
    DevService& dev = game.App().Process().Create<DevService>(game.App().Process());
    // The last argument lets the client step the game, since the service that answers it belongs
    // to that same game.
    AutomationClient client{dev.Listen(0, kAutomationToken), kAutomationToken, [this] { game.Step(); }};
};

TEST_F(ConsoleWindowsTest, EachWindowCommandOpensItsWindowWhateverItIsGiven) {
    // Command names match in either case, and the spawn commands ignore surplus or malformed
    // arguments. The order of the showFpsPanel rows counts: the command toggles the panel, so if
    // the refused call had opened it, the next one would close it and the row would fail.
    const struct {
        const char* line;
        const char* reply;
        const char* shown;  // null for none
    } cases[] = {
        {"spawnPaymentFaker -5 99999999999999999999 x", "", "PurchaseFaker/Add"},
        {"SPAWNLOCATIONFAKER \"PL\"", "", "LocationFaker/Save"},
        {"spawnlevelfilter 1e9", "", "LevelFilter/Apply"},
        {"spawnSettingsChecker -1", "", "SettingsChecker/Download"},
        {"spawnRestartButton 0 0", "", "RestartButtonView/RestartButton"},
        {"showDebugSeedView 2147483648", "", "BoardSeedView/SeedText"},
        {"checkSeeds a b c", "", nullptr},
        {"showFpsPanel 1", "showFpsPanel takes exactly 0 arguments", nullptr},
        {"showFpsPanel", "", "FpsPanel/Increase"},
        {"spawnFaker", "Command spawnFaker could not be found", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(client.Console(c.line), c.reply) << c.line;
        if (c.shown) EXPECT_TRUE(game.IsShown(c.shown)) << c.line;
    }
    // Neither the odd arguments nor the unknown command may leave an error behind; a bad line is
    // answered only in its reply.
    EXPECT_THAT(client.Ask("getLastError"), HasSubstr("No errors"));
}

// The frame rate, its panel and its graph over the whole screen, stands under the debug windows: every button of a
// window, and each of its toggles, takes its tap as it did before the frame rate showed.
TEST_F(ConsoleWindowsTest, TheFrameRatePanelStandsUnderTheDebugWindows) {
    EXPECT_EQ(client.Console("spawnlevelfilter"), "");
    game.Run(0.5F);
    std::vector<Node> controls;
    for (const Node node : game.At("LevelFilter").Subtree(Among::Active)) {
        if (node.Get<Button>() || node.Get<Toggle>()) controls.push_back(node);
    }
    // Only controls that take a tap before the panel opens are compared, so one that was already
    // covered or out of reach does not count against it.
    const std::vector<Node> tappable = game.Tappable(controls);
    // Without this, an empty list would make the last comparison 0 against 0 and prove nothing.
    ASSERT_FALSE(tappable.empty());
    EXPECT_EQ(client.Console("showFpsPanel"), "");
    game.Run(0.5F);
    EXPECT_EQ(game.Tappable(tappable).size(), tappable.size());
}

TEST_F(ConsoleWindowsTest, ThePaymentFakerRecordsEachWellFormedAmount) {
    int purchases = 0;
    const Lifetime listening;
    game.Services().Purchase().OnPurchaseCompleted().Subscribe(listening, [&](const PurchaseInfo& purchase) {
        EXPECT_EQ(purchase.productId, "id");
        ++purchases;
    });
    const Money before = MoneySpent();
    // The numbers after the command must not be recorded as purchases; the exact total below would
    // show it.
    EXPECT_EQ(client.Console("spawnPaymentFaker extra 7 -1"), "");
    TypeInto("PurchaseFaker/Input", "4.99");
    game.Tap("PurchaseFaker/Add");
    // The field keeps its text after Add, so a second tap records 4.99 again: 9.98 in all and two
    // purchase events.
    game.Tap("PurchaseFaker/Add");
    EXPECT_EQ(MoneySpent(), before + *Money::Parse("9.98"));
    EXPECT_EQ(purchases, 2);
    EXPECT_EQ(game.Text("PurchaseFaker/Segment"), "A purchase of 4.99 USD is recorded");

    for (const char* text : {"4,99", "", "1e2"}) {
        // Sets the whole text at once, which replaces the amount still in the field and also
        // allows the empty case.
        game.At("PurchaseFaker/Input").Require<TextInput>()->SetText(text);
        game.Tap("PurchaseFaker/Add");
        EXPECT_THAT(game.Text("PurchaseFaker/Segment"), HasSubstr(fmt::format("\"{}\" is no amount", text)));
    }
    // Three refused amounts later, the total and the number of events stand where the two good
    // purchases left them.
    EXPECT_EQ(MoneySpent(), before + *Money::Parse("9.98"));
    EXPECT_EQ(purchases, 2);
    game.Tap("PurchaseFaker/Close");
    EXPECT_FALSE(game.IsShown("PurchaseFaker"));
}

TEST_F(ConsoleWindowsTest, TheLocationFakerKeepsTheCodeInCapitalsForTheNextStart) {
    client.Console("spawnLocationFaker");
    EXPECT_FALSE(game.IsShown("LocationFaker/MessagePanel"));
    TypeInto("LocationFaker/InputField", "pl");
    game.Tap("LocationFaker/Save");
    // The code typed as "pl" is answered in capitals as soon as it is saved, although the message
    // asks for a restart.
    EXPECT_EQ(client.Console("printCountry"), "PL");
    EXPECT_FALSE(game.IsShown("LocationFaker/MainPanel"));
    EXPECT_EQ(game.Text("LocationFaker/SaveMessage"), "Location changed to: PL \n Please restart app!");
    game.Tap("LocationFaker/ExitMessage");
    EXPECT_FALSE(game.IsShown("LocationFaker"));
}

TEST_F(ConsoleWindowsTest, WindowsAreDraggedButNotOffTheScreen) {
    client.Console("spawnPaymentFaker");
    const Node panel = game.At("PurchaseFaker/Panel");
    const Vec2 start = game.ScreenPointOf(panel);
    // The finger moves by (60, 100), and the panel is expected to follow by the same amount. The
    // tolerance of 12 below covers the distance lost before the drag begins.
    game.DragAt(start + Vec2(0, 40), start + Vec2(60, 140));
    // The drag begins once the finger has gone a little way.
    EXPECT_NEAR(game.ScreenPointOf(panel).x, start.x + 60, 12);
    EXPECT_NEAR(game.ScreenPointOf(panel).y, start.y + 100, 12);
    const Vec2 moved = game.ScreenPointOf(panel);
    // A pull of 2000 would carry the panel far past the screen's height of 960. It has to move on
    // from where it was and still stop short of that edge.
    game.DragAt(moved, moved + Vec2(0, 2000));
    EXPECT_GT(game.ScreenPointOf(panel).y, moved.y);
    EXPECT_LT(game.ScreenPointOf(panel).y, 960);
}

TEST_F(ConsoleWindowsTest, TheLevelFilterKeepsBoardsWithEveryOptionOfAGroup) {
    auto& boards = game.Services().BoardService().SortedMapBoards();
    // A quote, a backslash and a line break, the characters that JSON must escape. The name is set
    // before the window opens, and the copied text is later compared with its escaped form.
    boards[0]->name = "Say \"hi\"\\\nback";
    client.Console("spawnLevelFilter");
    EXPECT_EQ(game.At("Boards/Content").ChildCount(), static_cast<int>(boards.size()));
    // These counts pin the number of options in each group, so adding or removing a filter option
    // means changing them.
    EXPECT_EQ(game.At("Targets/Content").ChildCount(), 21);
    EXPECT_EQ(game.At("Blockers/Content").ChildCount(), 14);
    EXPECT_EQ(game.At("SpecialObjects/Content").ChildCount(), 17);
    EXPECT_EQ(game.Text("Targets/Content/LevelFilterToolToggleableListItem/Text"), "Ambulance");

    // Parses whatever the clipboard holds after the tap. With an empty list the copy changes
    // nothing and this would return older text, so that case further down taps Copy directly.
    const auto copy = [&] {
        game.Tap("LevelFilter/Copy");
        return JsonDocument::Parse(game.Platform().Window().Clipboard());
    };
    // The names in the list of boards, after a filter run.
    const auto apply = [&] {
        game.Tap("LevelFilter/Apply");
        std::vector<std::string> names;
        for (const Node row : game.At("Boards/Content").Children())
            names.push_back(row.At("NameText").Require<Label>()->Text());
        return names;
    };
    const JsonDocument all = copy();
    // No filter has been set yet, so the copy holds every board. The assertion guards the indexing
    // below.
    ASSERT_EQ(all.Root().Size(), boards.size());
    EXPECT_THAT(game.Platform().Window().Clipboard(),
                testing::StartsWith(R"([{"name":"Say \"hi\"\\\nback","position":1,"id":)"));
    EXPECT_EQ(all.Root()[0]["name"].AsString(), boards[0]->name);
    EXPECT_EQ(all.Root()[1]["position"].AsInt(), boards[1]->position);
    EXPECT_EQ(all.Root()[1]["id"].AsInt(), boards[1]->boardData->id);

    // Looks through the three groups in turn and taps the first row with this label. The
    // assertions in here leave only the lambda, not the test, so the test goes on after a failure.
    const auto toggle = [&](const char* option) {
        for (const char* list : {"Targets/Content", "Blockers/Content", "SpecialObjects/Content"}) {
            for (const Node row : game.At(list).Children()) {
                if (row.At("Text").Require<Label>()->Text() != option) continue;
                const Ref<Toggle> toggle = row.Require<Toggle>();
                const bool was = toggle->IsOn();
                game.Tap(row);
                // Makes sure that the tap reached the row; otherwise the filter would run with
                // other options than the test believes.
                ASSERT_NE(toggle->IsOn(), was) << option;
                return;
            }
        }
        FAIL() << option;
    };
    // Within a group, a board has to have both options: the run keeps what the two runs of one each have in common.
    for (const auto& [one, other] :
         {std::pair("StakeGray", "StakeBlue"), std::pair("Blocker", "Smog"), std::pair("StakeRed", "StakeYellow")}) {
        // Runs with the first option alone, then the second alone, then both, and ends with both
        // off so that the next pair starts clean.
        toggle(one);
        std::vector<std::string> first = apply();
        toggle(one);
        toggle(other);
        std::vector<std::string> second = apply();
        toggle(one);
        const std::vector<std::string> both = apply();
        toggle(one);
        toggle(other);
        std::vector<std::string> common;
        // set_intersection needs sorted input, while apply returns the names in the order of the
        // rows. The combined run is compared without regard to order.
        std::sort(first.begin(), first.end());
        std::sort(second.begin(), second.end());
        std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(common));
        EXPECT_THAT(both, testing::UnorderedElementsAreArray(common)) << one << " and " << other;
        // If either option matched no board, the intersection would be empty whatever the filter
        // did.
        EXPECT_FALSE(first.empty() || second.empty()) << one << " and " << other;
    }
    // No board has both cones; copying nothing leaves the clipboard as it was.
    toggle("StakeGray");
    toggle("StakeBlue");
    EXPECT_THAT(apply(), IsEmpty());
    // The clipboard still holds the JSON copied earlier, so a known text is put there to show that
    // the empty copy leaves it alone.
    game.Platform().Window().SetClipboard("before");
    game.Tap("LevelFilter/Copy");
    EXPECT_EQ(game.Platform().Window().Clipboard(), "before");
    // Both options go off again, or the list would stay empty for the text filters that follow.
    toggle("StakeGray");
    toggle("StakeBlue");

    // An id that is no number is no filter; a position alone is.
    TypeInto("LevelFilter/IdInputField", "seven");
    TypeInto("LevelFilter/PositionInputField", "7");
    // Positions count from 1, so position 7 is the board at index 6. The text in the id field must
    // not narrow the result to nothing.
    EXPECT_EQ(apply(), std::vector<std::string>{*boards[6]->name});
    game.Tap("Boards/Content/LevelFilterToolBoardListItem");
    EXPECT_EQ(game.Text("TmpBoardName"), boards[6]->name);
    EXPECT_EQ(game.Text("TmpBoardPosition"), "7");
    EXPECT_EQ(game.Text("TmpBoardId"), std::to_string(boards[6]->id));

    // Closed, it comes back as it was, and alone.
    const Node window = game.At("LevelFilter");
    game.Tap("LevelFilter/Close");
    EXPECT_FALSE(game.IsShown("LevelFilter"));
    client.Console("spawnLevelFilter 1 2");
    EXPECT_EQ(game.At("LevelFilter/PositionInputField").Require<TextInput>()->Text(), "7");
    EXPECT_EQ(game.At("Boards/Content").ChildCount(), 1);
    EXPECT_EQ(game.At("LevelFilter"), window);
}

TEST_F(ConsoleWindowsTest, TheSeedViewFollowsTheLevelAndTheSeedCheckSurvivesAFailedDownload) {
    client.Console("showDebugSeedView");
    // The view opens before a level has been started and has nothing to show. It stays open while
    // the level starts and has to fill in by itself.
    EXPECT_EQ(game.Text("BoardSeedView/SeedText"), "");
    EXPECT_EQ(game.Text("BoardSeedView/BoardVerText"), "");
    client.Console("startLevel 3");
    game.WaitForIntro();
    const JsonDocument running = JsonDocument::Parse(client.Ask("getLevelIdAndSeed"));
    EXPECT_EQ(game.Text("BoardSeedView/SeedText"), running.Root()[0]["seed"].AsString());
    EXPECT_EQ(game.Text("BoardSeedView/BoardVerText"), fmt::format("board ver: {}", game.Game().Board().boardVersion));
    // The command toggles: this call hides the view, and the next shows it again despite its extra
    // argument.
    client.Console("showDebugSeedView");
    EXPECT_FALSE(game.IsShown("BoardSeedView"));
    client.Console("showDebugSeedView extra");
    EXPECT_TRUE(game.IsShown("BoardSeedView/SeedText"));

    // Offline the downloads fail at once: that is passed over, and nothing is reported.
    EXPECT_EQ(client.Console("checkSeeds"), "");
    // Gives the downloads time to fail before the last error is asked for.
    game.Run(1);
    EXPECT_THAT(client.Ask("getLastError"), HasSubstr("No errors"));
}

TEST_F(ConsoleWindowsTest, TheFrameRatePanelMovesTheLimitWithinItsRange) {
    IWindow& window = game.Platform().Window();
    const struct {
        int target;
        const char* button;
        int presses;
        int expected;
    } cases[] = {{60, "Increase", 1, 60},
                 {30, "Increase", 5, 60},
                 {40, "Decrease", 9, 10},
                 {100, "Decrease", 1, 60},
                 {0, "Increase", 1, 10}};
    EXPECT_EQ(client.Console("showFpsPanel"), "");
    for (const auto& c : cases) {
        // Set on the window behind the panel's back, so each press has to start from the window's
        // own value. The last row shows it: from the 60 of the row before, Increase would stay at
        // 60 and not give 10. Results are held between 10 and 60, so 100 drops straight to 60 on
        // one press.
        window.SetTargetFrameRate(c.target);
        for (int i = 0; i < c.presses; ++i) game.Tap(std::string("FpsPanel/") + c.button);
        EXPECT_EQ(window.TargetFrameRate(), c.expected) << c.target << " " << c.button;
        EXPECT_EQ(game.Text("FpsPanel/Max/Text"), fmt::format("Max: {}", c.expected));
    }
    EXPECT_THAT(game.Text("FpsPanel/FPS/Text"), testing::MatchesRegex("FPS: [1-9][0-9]*"));

    // While time stands still the rate is 0, not infinite.
    game.GetRuntime().Time().SetScale(0);
    game.Step(120);
    EXPECT_EQ(game.Text("FpsPanel/FPS/Text"), "FPS: 0");
    // A plain pointer into the panel, used only while the panel is open; the command at the end
    // closes it.
    const auto* panel = game.At("FpsPanel").Get<FpsPanel>().Get();
    EXPECT_EQ(panel->SavedScores().size(), 600U);
    EXPECT_EQ(panel->SavedScores().front(), 0);
    // Time runs again before the panel is closed.
    game.GetRuntime().Time().SetScale(1);

    // The refused call must leave the panel open, since the toggle after it is expected to close
    // it.
    EXPECT_EQ(client.Console("showFpsPanel 1"), "showFpsPanel takes exactly 0 arguments");
    client.Console("showFpsPanel");
    EXPECT_FALSE(game.IsShown("FpsPanel"));
}

TEST_F(ConsoleWindowsTest, TheSettingsCheckerComparesOneFeatureOfTwoSources) {
    client.Console("spawnSettingsChecker");
    const auto side = [&](const char* path) { return JsonDocument::Parse(game.Text(path)); };
    const auto choose = [&](const char* dropdown, int index) {
        // Sets the value directly instead of tapping through the list. The texts on both sides and
        // the difference have to follow from that alone.
        game.At(std::string("SettingsChecker/") + dropdown).Require<Dropdown>()->SetValue(index);
    };
    EXPECT_EQ(game.Text("FeatureDropdown/Text"), "Ads");
    EXPECT_EQ(game.Text("LeftMainDropdown/Text"), "Local Storage Spreadsheet");
    EXPECT_EQ(game.Text("RightMainDropdown/Text"), "Local Storage Kestrel Rage");
    EXPECT_TRUE(side("Left/View/Content").Root().Find("Ads").has_value());

    // Index 14 selects the feature that appears as "Parameters" in the texts below.
    choose("FeatureDropdown", 14);
    choose("LeftMainDropdown", 5);  // the settings in use
    EXPECT_EQ(side("Left/View/Content").Root()["Parameters"][0]["maxLifes"].AsInt(),
              game.Services().SettingsService().GetParameters().maxLifes);
    choose("RightMainDropdown", 5);
    // Both sides now show the settings in use, so the difference is an empty object.
    EXPECT_EQ(game.Text("Diff/View/Content"), "{}");
    choose("RightMainDropdown", 0);
    EXPECT_EQ(game.Text("Right/View/Content"), "{\n  \"Parameters\": null\n}");
    // The difference keeps the left value under "<-" and the right one under "->". Source 0 has no
    // Parameters, so the left holds its one entry and the right is null.
    EXPECT_EQ(side("Diff/View/Content").Root()["Parameters"]["<-"].Size(), 1U);
    EXPECT_THAT(game.Text("Diff/View/Content"), testing::EndsWith("],\n    \"->\": null\n  }\n}"));
    for (const int notDownloaded : {6, 7}) {
        choose("RightMainDropdown", notDownloaded);
        EXPECT_EQ(game.Text("Right/View/Content"), "{\n  \"Parameters\": null\n}") << notDownloaded;
    }
    game.Tap("SettingsChecker/Close");
    EXPECT_FALSE(game.IsShown("SettingsChecker"));
}

TEST_F(ConsoleWindowsTest, TheRestartButtonRestartsAndTakesTheWindowsWithTheGame) {
    // Taken before the restart, since afterwards Services would give the new run. It is the end of
    // this life that shows the old game is gone.
    const LifetimeRef firstRun = game.Services().Life();
    client.Console("spawnLevelFilter");
    client.Console("spawnRestartButton");
    game.Tap("RestartButtonView/RestartButton");
    game.WaitUntil([&] { return !firstRun.Alive(); }, "the restart");
    // Brings the new run up to a playable state before its windows are looked for.
    Load(game);
    EXPECT_FALSE(game.IsShown("RestartButtonView"));
    EXPECT_FALSE(game.IsShown("LevelFilter"));
    // Works only if the developer service was given the new services, which the subscription in
    // the fixture's constructor does.
    client.Console("spawnLevelFilter");
    EXPECT_TRUE(game.IsShown("LevelFilter/Boards"));
}

TEST_F(ConsoleWindowsTest, ACircleDrawnOnTheScreenOpensTheConsole) {
    game.Pointer(InputEvent::Type::PointerDown, {420, 480});
    // 70 moves at 60 to the turn make about 1.17 turns, or 7.33 radians, starting from the
    // pointer's first place at angle 0. The release at 7.3 radians lies close to the last move.
    for (int i = 1; i <= 70; ++i) {
        const float angle = 6.2831853F * static_cast<float>(i) / 60;
        game.Pointer(InputEvent::Type::PointerMove, {270 + 150 * std::cos(angle), 480 + 150 * std::sin(angle)});
    }
    game.Pointer(InputEvent::Type::PointerUp, {270 + 150 * std::cos(7.3F), 480 + 150 * std::sin(7.3F)});
    EXPECT_TRUE(game.IsShown("DevConsole"));
}

TEST_F(ConsoleWindowsTest, TheTestClientEndsQuietlyWithNobodyToTalkTo) {
    const Node node = game.GetScene().Create("TestClient");
    const Ref<TCPTestClient> client = node.Add<TCPTestClient>();
    const Ref<TelnetData> first = node.Add<TelnetData>();
    const Ref<TelnetData> second = game.GetScene().Create("Second").Add<TelnetData>();
    game.Step(3);
    EXPECT_FALSE(client->Connected());
    // The list is shared by the whole class and keeps the order in which the elements were added.
    EXPECT_THAT(TelnetData::ActiveElements(), ElementsAre(first.Get(), second.Get()));
    // Disabling is enough to leave the list; the element itself still exists.
    second->SetEnabled(false);
    EXPECT_THAT(TelnetData::ActiveElements(), ElementsAre(first.Get()));
    node.Destroy();
    // The check comes after a step, so that the destruction has taken effect. The second element
    // is still disabled, which leaves the list empty.
    game.Step();
    EXPECT_THAT(TelnetData::ActiveElements(), IsEmpty());
}

}  // namespace
}  // namespace Vantor
