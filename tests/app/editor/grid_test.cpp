#include <gmock/gmock.h>

#include "app/contracts/state/i_settings_service.h"
#include "app/editor/editor_services.h"
#include "app/editor/views/board_panel.h"
#include "app/framework/z_framework.h"
#include "engine/platform/i_platform.h"
#include "tests/app/support/test_services.h"

namespace Vantor::Editor {
namespace {

struct SilentPage final : IPageBridge {
    void Copy(const std::string&) override {}
    void ShowPopup(const std::string&) override {}
    void ShowAskForSeedPrompt(const std::string&) override {}
};

// The editor's windows on the headless platform, with a panel for the grid that stands away from the origin.
struct GridTest : testing::Test {
    static AppProcess& WithFramework(AppProcess& process) {
        process.Create<ZFramework>(process);
        return process;
    }

    TestProcess test;
    EditorServices services{WithFramework(test.process)};
    Lifetime life;
    BoardEditorService boards{services.Platform().Http(),
                              life,
                              {"http://storage.test/", ""},
                              [this]() -> const Settings& { return services.SettingsService().Content(); },
                              [](BoardData&) {},
                              [](const std::string&) {}};
    SilentPage page;
    EditorWindows windows{services, boards, page};
    Node panel = [this] {
        const Node node = windows.PageLayer().AddChild("ViewRect");
        node.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
        node.SetSize({800, 600});
        node.SetLocalPosition(Vec2{310, -170});
        return node;
    }();
};

TEST_F(GridTest, AnEmptyBoardBecomesEightByEightStoredCellsFittedIntoThePanelItself) {
    BoardPanel grid(BoardDataBuilder(boards.CreateBoard(17)), panel, windows, nullptr);
    const auto& fields = boards.Current()->fields;
    ASSERT_EQ(fields.size(), 64U);
    EXPECT_EQ(fields[1]->Position(), (Point{0, 1}));
    EXPECT_EQ(fields[8]->Position(), (Point{1, 0}));

    // Cells of 75, from the panel's own top-left corner, whatever its place on the screen.
    const BoardFieldElement* corner = grid.GetFieldElement(0, 0);
    const BoardFieldElement* far = grid.GetFieldElement(7, 7);
    ASSERT_TRUE(corner && far);
    EXPECT_FLOAT_EQ(corner->Go().LocalScale().x, 1.5F);
    EXPECT_FLOAT_EQ(corner->Go().LocalPosition().x, -400 + 37.5F);
    EXPECT_FLOAT_EQ(corner->Go().LocalPosition().y, 300 - 37.5F);
    EXPECT_FLOAT_EQ(far->Go().LocalPosition().x, -400 + 37.5F + 7 * 75);

    // A row that goes and comes back leaves the board as it was; the last row going resets it.
    grid.ExecuteAction(BoardPanelAction::ADD_ROW);
    EXPECT_EQ(fields.size(), 72U);
    grid.ExecuteAction(BoardPanelAction::REMOVE_ROW);
    EXPECT_EQ(fields.size(), 64U);
    for (int row = 0; row < 8; ++row) grid.ExecuteAction(BoardPanelAction::REMOVE_ROW);
    EXPECT_EQ(grid.Rows(), 8);
    EXPECT_EQ(fields.size(), 64U);
}

TEST_F(GridTest, ACellOfAnUnknownObjectIsDrawnAndTheRestOfTheGridToo) {
    auto board = EditedBoard::From(BoardData::Parse(R"({"fields":[
        {"position":"0_0","type":1,"objectData":{"objectId":9}},
        {"position":"1_0","type":1,"objectData":{"objectId":1,"direction":2}}]})"));
    boards.SetBoard(board);
    services.SettingsService().Replace(std::make_shared<Settings>());
    BoardPanel grid(BoardDataBuilder(board), panel, windows, nullptr);
    EXPECT_EQ(grid.Columns(), 2);
    EXPECT_TRUE(grid.GetFieldElement(0, 0)->Go().ChildCount() == 1);
    EXPECT_TRUE(grid.GetFieldElement(1, 0)->Go().Find("blueCarDown"));
}

}  // namespace
}  // namespace Vantor::Editor
