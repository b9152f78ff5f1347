/*
 * Runs the editor's windows, its board service and its grid on the headless platform, and compares
 * the board's data with the nodes drawn for it. Some tests put a grid on a bare panel, others open
 * whole windows and drive them by taps. The board service holds the current board, which grid and
 * popups share, so a change made through one can be read from the other. Where a save is sent, a
 * handler in the test plays the storage.
 */
#include <gmock/gmock.h>

#include "app/editor/editor_services.h"
#include "app/editor/editor_web_parameters.h"
#include "app/editor/views/board_panel.h"
#include "app/editor/views/popups.h"
#include "app/editor/views/screens.h"
#include "app/framework/z_framework.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/platform/i_platform.h"
#include "engine/ui/text_input.h"
#include "shared/storage/compression.h"
#include "shared/storage/json.h"
#include "tests/app/support/test_services.h"

namespace Vantor::Editor {
namespace {

// Stands in for the web page around the editor: it ignores what it is told and only counts the
// requests for a designer's key.
struct SilentPage final : IPageBridge {
    void Copy(const std::string&) override {}
    void ShowPopup(const std::string&) override {}
    void ShowAskForSeedPrompt(const std::string&) override {}
    void AskForDesignerKey() override { ++keyAsks; }

    int keyAsks = 0;
};

// The editor's windows on the headless platform, with a panel for the grid that stands away from the origin.
struct GridTest : testing::Test {
    // Creates the framework in the process before the services are built on it. Returning the
    // process lets this happen within the member's initializer below.
    static AppProcess& WithFramework(AppProcess& process) {
        process.Create<ZFramework>(process);
        return process;
    }

    TestProcess test;
    EditorServices services{WithFramework(test.process)};
    Lifetime life;
    // The members are built in this order because each takes the ones before it. The settings are
    // fetched through a function, so a test may replace them after the service exists.
    BoardEditorService boards{services.Platform().Http(),
                              life,
                              {"http://storage.test/", ""},
                              [this]() -> const Settings& { return services.SettingsService().Content(); },
                              [](BoardData&) {},
                              [](const BoardData&) {},
                              [](const std::string&) {}};
    SilentPage page;
    EditorWindows windows{services, boards, page};
    Node panel = [this] {
        const Node node = windows.PageLayer().AddChild("ViewRect");
        node.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
        node.SetSize({800, 600});
        node.SetLocalPosition(Vec2{310, -170});
        const Node backing = node.AddChild("Backing");
        backing.SetAnchors({0, 1}, {0, 1});
        // Anchored and pivoted at the top left, so a new size moves only its right and bottom
        // edges.
        backing.SetPivot({0, 1});
        backing.SetSize({800, 600});
        return node;
    }();
};

TEST_F(GridTest, AnEmptyBoardBecomesEightByEightStoredCellsFittedIntoThePanelItself) {
    BoardPanel grid(BoardDataBuilder(boards.CreateBoard(17)), panel, windows, nullptr);
    // A reference to the current board's own list, so the later size checks see what the grid's
    // actions did to it.
    const auto& fields = boards.Current()->fields;
    ASSERT_EQ(fields.size(), 64U);
    // The second coordinate runs fastest: field n stands at (n / 8, n % 8), so field 1 is at (0,
    // 1) and field 8 at (1, 0).
    EXPECT_EQ(fields[1]->Position(), (Point{0, 1}));
    EXPECT_EQ(fields[8]->Position(), (Point{1, 0}));

    // Cells of 75, from the panel's own top-left corner, whatever its place on the screen.
    const BoardFieldElement* corner = grid.GetFieldElement(0, 0);
    const BoardFieldElement* far = grid.GetFieldElement(7, 7);
    ASSERT_TRUE(corner && far);
    EXPECT_FLOAT_EQ(corner->Go().LocalScale().x, 1.5F);
    // The height decides the cell: 600 / 8 is 75, less than 800 / 8, which is 100. Positions count
    // from the panel's centre, so the left edge is at -400 and the first cell's centre half a cell
    // further, at -362.5; the last column's is at 162.5.
    EXPECT_FLOAT_EQ(corner->Go().LocalPosition().x, -400 + 37.5F);
    EXPECT_FLOAT_EQ(corner->Go().LocalPosition().y, 300 - 37.5F);
    EXPECT_FLOAT_EQ(far->Go().LocalPosition().x, -400 + 37.5F + 7 * 75);

    // A row that goes and comes back leaves the board as it was; the last row going resets it.
    grid.ExecuteAction(BoardPanelAction::ADD_ROW);
    EXPECT_EQ(fields.size(), 72U);
    grid.ExecuteAction(BoardPanelAction::REMOVE_ROW);
    EXPECT_EQ(fields.size(), 64U);
    // Seven removals leave one row. The eighth would leave none, and brings back the full board of
    // 8 by 8 instead.
    for (int row = 0; row < 8; ++row) grid.ExecuteAction(BoardPanelAction::REMOVE_ROW);
    EXPECT_EQ(grid.Rows(), 8);
    EXPECT_EQ(fields.size(), 64U);
}

TEST_F(GridTest, ThePanelsPictureTakesTheSizeOfANarrowGrid) {
    BoardPanel grid(BoardDataBuilder(boards.CreateBoard(17)), panel, windows, nullptr);
    for (int column = 0; column < 5; ++column) grid.ExecuteAction(BoardPanelAction::REMOVE_COLUMN);
    ASSERT_EQ(grid.Columns(), 3);
    const Node backing = panel.At("Backing");
    // Eight rows still fix the cell at 75, so three columns take 225 of the panel's 800 and the
    // backing shrinks to 225 by 600.
    EXPECT_FLOAT_EQ(backing.Size().x, 3 * 75);
    EXPECT_FLOAT_EQ(backing.Size().y, 8 * 75);
    const Rect corner = grid.GetFieldElement(0, 0)->Go().WorldRect();
    // The y axis points up, so the top-left corner is the least x and the greatest y.
    EXPECT_NEAR(backing.WorldRect().min.x, corner.min.x, 0.01F) << "from the grid's corner";
    EXPECT_NEAR(backing.WorldRect().max.y, corner.max.y, 0.01F);
}

TEST_F(GridTest, ACellOfAnUnknownObjectIsDrawnAndTheRestOfTheGridToo) {
    auto board = EditedBoard::From(BoardData::Parse(R"({"fields":[
        {"position":"0_0","type":1,"objectData":{"objectId":9}},
        {"position":"1_0","type":1,"objectData":{"objectId":1,"direction":2}}]})"));
    boards.SetBoard(board);
    services.SettingsService().Replace(std::make_shared<Settings>());
    BoardPanel grid(BoardDataBuilder(board), panel, windows, nullptr);
    EXPECT_EQ(grid.Columns(), 2);
    // The unknown object still gets one child node, and the car in the next cell shows that
    // drawing went on after it.
    EXPECT_TRUE(grid.GetFieldElement(0, 0)->Go().ChildCount() == 1);
    EXPECT_TRUE(grid.GetFieldElement(1, 0)->Go().Find("blueCarDown"));
}

TEST_F(GridTest, SaveAsRefusesAnIdThatIsNoNumberBeforeAskingAnything) {
    boards.CreateBoard(17);
    const auto popup = windows.ShowPopup<SaveAsPopup>();
    popup->Show();
    popup->Go().At("Panel/BoardToSave").Require<TextInput>()->SetText("abc");
    // The click is invoked directly and no frame runs before the checks, so the refusal has to
    // come at once, without waiting for an answer.
    popup->Go().At("Panel/ButtonSave").Require<Button>()->OnClick().Invoke();
    EXPECT_EQ(popup->Go().At("Panel/StatusText").Require<Label>()->Text(), "Enter correct BoardId");
    EXPECT_TRUE(popup->Go().At("Panel/ButtonSave").ActiveInHierarchy());
}

TEST_F(GridTest, ASaveWhoseDesignersKeyIsRefusedAsksForTheKeyAndKeepsTheBoard) {
    // Plays the storage: it accepts the one key and answers all else with 403 and a JSON body,
    // whose error text ends up in the popup's status line.
    test.driver.Platform().Http().Serve([](const Engine::HttpRequest& request) {
        if (Engine::FindHeader(request.headers, kDesignerKeyHeader) == "right")
            return Engine::HttpResponse{.status = 200};
        return Engine::HttpResponse{.status = 403, .body = R"({"error":"missing or wrong designer's key"})"};
    });
    const std::shared_ptr<EditedBoard> board = boards.CreateBoard(17);
    // An unsaved edit, to be found intact after both refusals.
    board->data.moves = 12;
    // The status line that the popup shows once the storage has answered.
    const auto answered = [this](const auto& popup) {
        // The answer arrives as the driver runs, so the status line is read only after that.
        test.driver.Run(1);
        return popup->Go().At("Panel/StatusText").template Require<Label>()->Text();
    };

    const auto save = windows.ShowPopup<SavePopup>();
    // Showing this popup is enough to send the save; no button is pressed.
    save->Show();
    EXPECT_EQ(answered(save), "Error while saving: HTTP 403: missing or wrong designer's key");
    EXPECT_EQ(page.keyAsks, 1);
    const auto saveAs = windows.ShowPopup<SaveAsPopup>();
    saveAs->TrySaveAs("17");
    EXPECT_THAT(answered(saveAs), testing::HasSubstr("was not completed"));
    EXPECT_EQ(page.keyAsks, 2);
    // The same object is still current, so the designer can save again without losing the edit.
    EXPECT_EQ(boards.Current(), board);
    EXPECT_EQ(board->data.moves, 12);

    boards.SetDesignerKey("right");
    const auto again = windows.ShowPopup<SavePopup>();
    again->Show();
    EXPECT_EQ(answered(again), "Board saved");
    // The count stays at 2, since a save that succeeds does not ask for the key.
    EXPECT_EQ(page.keyAsks, 2);
}

TEST_F(GridTest, TheBoardListShowsEachBoardsIdBesideItsName) {
    auto settings = std::make_shared<Settings>();
    // The negative id checks that the label prints an id as it is, sign included.
    for (const auto& [id, name] : {std::pair{17, "Alpha"}, {-3, "Beta"}}) {
        auto& board = EnsureRows(settings->boards).emplace_back(std::make_shared<Board>());
        board->id = id;
        board->name = name;
    }
    services.SettingsService().Replace(settings);
    test.process.Create<EditorWebParameters>(EditorWebParameters{.editor = true});
    windows.OpenChooser();
    const Node list = windows.PageLayer().Parent().At("Screens").Child(0).Find("Scroll View/Viewport/Content");
    ASSERT_TRUE(list);
    ASSERT_EQ(list.ChildCount(), 2);
    EXPECT_EQ(list.Child(0).At("Label").Require<Label>()->Text(), "Alpha  (id 17)");
    EXPECT_EQ(list.Child(1).At("Label").Require<Label>()->Text(), "Beta  (id -3)");
}

// Parts of a row that overlap hide each other: a count under its plus button, a goal's name under its toggle.
TEST_F(GridTest, TheRowsOfTheCarPoolsAndTheGoalsKeepTheirPartsApart) {
    // The shipped settings are unpacked and parsed here, so the rows are measured with real
    // content.
    services.SettingsService().Replace(std::make_shared<Settings>(
        JSON::Parse<Settings>(Decompress(services.Platform().Resources().Read("Settings/SpreadsheetSettings")))));
    boards.CreateBoard(17)->data.randomness.inPool = {{.type = 1, .count = 12}};
    windows.OpenBoard(17);
    // Each part must lie within its row, and each pair is compared once: four parts make six
    // pairs.
    const auto apart = [](Node row, std::vector<std::string> parts) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect one = row.At(parts[i]).WorldRect();
            EXPECT_TRUE(row.WorldRect().Contains(one)) << parts[i];
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_TRUE(one.Intersection(row.At(parts[j]).WorldRect()).Empty()) << parts[i] << ", " << parts[j];
            }
        }
    };
    test.driver.Tap("RandomnessButton");
    // The frames let the popup open and lay itself out before its rectangles are measured.
    test.driver.Step(30);
    const Node pools = test.driver.Find("RandomnessPopup(Clone)/Panel/CarsInPool/Viewport/Content");
    // There are six rows though the board's pool holds one entry; the first row shows that entry's
    // count of 12.
    ASSERT_EQ(pools.ChildCount(), 6);
    apart(pools.Child(0), {"Image", "MinusButton", "InputField", "PlusButton"});
    EXPECT_EQ(pools.Child(0).At("InputField/Text").Require<Label>()->Text(), "12");

    test.driver.Tap("RandomnessPopup(Clone)/Panel/CancelButton");
    test.driver.Tap("ObjectivesButton");
    test.driver.Step(30);
    const Node goals = test.driver.Find("ObjectivePopup(Clone)/Panel/ScrollArea/Content");
    ASSERT_GT(goals.ChildCount(), 0);
    apart(goals.Child(0), {"Toggle", "Label", "Count"});
}

TEST_F(GridTest, ThePaletteTurnsEachBarrierItsWayAndFitsEachLabelInItsTile) {
    services.SettingsService().Replace(std::make_shared<Settings>(
        JSON::Parse<Settings>(Decompress(services.Platform().Resources().Read("Settings/SpreadsheetSettings")))));
    boards.CreateBoard(17);
    windows.OpenBoard(17);
    // Looks the entry up anew at each call, because the chooser's tabs fill the same numbered
    // entries with other content.
    const auto entry = [&](int index) {
        return test.driver.Find("ObjectsPanel/Objects/Entry " + std::to_string(index));
    };
    test.driver.Tap("ObjectsPanel/Chooser/Special Objects");
    // The icon points left.
    const struct {
        // Degrees by which the entry's icon is turned: entry 3 keeps the picture as it is, and
        // entry 1, at 180, points right.
        int entry;
        float degrees;
    } barriers[] = {{1, 180}, {2, 270}, {3, 0}, {4, 90}};
    for (const auto& barrier : barriers) EXPECT_EQ(entry(barrier.entry).At("Icon").Rotation(), barrier.degrees);

    test.driver.Tap("ObjectsPanel/Chooser/Level");
    for (int index = 0; index < 4; ++index) {
        const Ref<Label> label = entry(index).At("Text").Require<Label>();
        // The size of the text as laid out is compared with the label's own rectangle, since text
        // can run past its node without changing the node's size.
        EXPECT_LE(label->Layout().Size().x, label->GetNode().LocalRect().Width()) << label->Text();
        EXPECT_LE(label->Layout().Size().y, label->GetNode().LocalRect().Height()) << label->Text();
    }
}

}  // namespace
}  // namespace Vantor::Editor
