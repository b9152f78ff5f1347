/*
 * Builds small node trees from JSON, steps the driver and compares the rectangles that layout
 * gives the nodes, along with the font size and warnings of labels. Expected boxes read as x, y,
 * width and height, with y counted up from the bottom of a screen that is 400 by 600 unless a test
 * resizes it. A step settles the layout, so a test changes the tree first, steps, and only then
 * measures; one check forces a rebuild without a frame instead.
 */
#include "engine/ui/label.h"
#include "tests/engine/stage.h"
#include "tests/support/log_capture.h"

namespace Engine {
namespace {

using Layout = Stage;

TEST_F(Layout, GroupsPlaceTheirChildren) {
    // In the first case 100 + 20 + 60 = 180 units are centred in 400, so A starts at 110 and B at
    // 110 + 100 + 20 = 230; the inactive child takes neither room nor spacing. Padding goes left,
    // bottom, right, top: with [10, 0, 30, 5], A is 400 - 10 - 30 = 360 wide and its top edge lies
    // at 600 - 5 = 595.
    const struct {
        const char* json;
        std::vector<std::string> boxes;
    } cases[] = {
        {R"({"HorizontalLayout": 20, "/A": {"size": 100}, "/Off": {"size": 50, "active": false}, "/B": {"size": 60}})",
         {"110 250 100 100", "230 270 60 60"}},
        {R"({"VerticalLayout": {"align": "top-left", "padding": [10, 0, 30, 5]}, "/A": {"height": 50}, "/B": {"size": 40}})",
         {"10 545 360 50", "10 505 40 40"}},
        {R"({"HorizontalLayout": {}, "/A": {"width": 100}, "/B": {}, "/C": {"LayoutElement": {"flexible": 2}}})",
         {"0 0 100 600", "100 0 100 600", "200 0 200 600"}},
        {R"({"HorizontalLayout": {"spread": true}, "/A${n}": {"repeat": 2, "size": 100}})",
         {"50 250 100 100", "250 250 100 100"}},
        {R"({"HorizontalLayout": {}, "/A": {"size": 10, "LayoutElement": {"ignore": true}}, "/B": {"size": 10, "LayoutElement": [80, 20]}})",
         {"195 295 10 10", "160 290 80 20"}},
        {R"({"GridLayout": {"cell": [150, 50], "spacing": 10, "align": "top"}, "/A${n}": {"repeat": 3}})",
         {"45 550 150 50", "205 550 150 50", "125 490 150 50"}},
        {R"({"anchor": "top", "VerticalLayout": 10, "ContentSizeFitter": "height", "/A": {"height": 300},
             "/Row": {"HorizontalLayout": {"padding": 5}, "/X": {"size": 70}}})",
         {"0 300 400 300", "0 210 400 80"}},
        // Children that ask for less than nothing get nothing.
        {R"({"VerticalLayout": 10, "/A": {"anchor": "stretch", "Label": {"text": "Go", "size": -30}},
             "/B": {"anchor": "stretch", "VerticalLayout": {"padding": -50}}})",
         {"0 305 400 0", "0 295 400 0"}},
    };
    for (const auto& c : cases) {
        const Node group = Make(c.json);
        driver.Step();
        std::vector<std::string> boxes;
        for (const Node child : group.Children()) {
            if (child.ActiveSelf()) boxes.push_back(Box(child));
        }
        EXPECT_EQ(boxes, c.boxes) << c.json;
    }
}

TEST_F(Layout, ABubbleGrowsWithItsTextAndThenRests) {
    const Node bubble = Make(R"({"width": 200, "VerticalLayout": {"padding": 10}, "ContentSizeFitter": "height",
                                 "/Text": {"Label": {"text": "Go", "size": 30}}})");
    const auto label = bubble.GetInChildren<Label>();
    driver.Step();
    const float oneLine = bubble.Size().y;

    label->SetText("Drive three cars of one colour together");
    driver.Step();
    EXPECT_GT(bubble.Size().y, 2 * oneLine);
    // The 20 is the padding of 10 above the text and 10 below it.
    EXPECT_EQ(bubble.Size().y, label->PreferredHeight() + 20);
    EXPECT_EQ(label->Layout().FontSize(), 30);

    // Neither a move nor a new alpha changes a size, so the next frame must do no layout at all.
    bubble.SetLocalPosition(Vec2(5, 5));
    label->SetAlpha(0.5f);
    driver.Step();
    EXPECT_EQ(runtime.LayoutsInLastFrame(), 0);
}

TEST_F(Layout, ALabelShrinksNoFurtherThanTheLeastSizeAndSaysOnceWhenEvenThatIsTooLong) {
    Testing::LogCapture log;
    const Node node = Make(R"({"size": [300, 60], "Label": {"text": "Sonderangebotswochenende", "size": 60}})");
    const auto label = node.Get<Label>();
    driver.Step();
    // A second frame with the same text shows that the warning is not repeated.
    driver.Step();
    EXPECT_EQ(label->Layout().FontSize(), Label::kLeastSize);
    EXPECT_EQ(label->Layout().LineCount(), 1) << "the word stays whole";
    EXPECT_FALSE(label->Layout().Fits());
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings.front().find("Sonderangebotswochenende"), std::string::npos);

    label->SetText("Angebot heute");
    driver.Step();
    EXPECT_TRUE(label->Layout().Fits());
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(Layout, SiblingOrderAndActivityRearrangeARow) {
    const Node row = Make(R"({"HorizontalLayout": {"align": "bottom-left"}, "/A${n}": {"repeat": 3, "size": 10}})");
    driver.Step();
    // The order becomes A3, A1, A2, so A2 follows two boxes of 10 and starts at 20.
    row.At("A3").SetAsFirstSibling();
    driver.Step();
    EXPECT_EQ(Box(row.At("A2")), "20 0 10 10");
    row.At("A1").SetActive(false);
    // No step here: the rebuild alone must close the gap that A1 leaves.
    RebuildLayoutNow(row);
    EXPECT_EQ(Box(row.At("A2")), "10 0 10 10");
    row.At("A3").Destroy();
    driver.Step();
    EXPECT_EQ(Box(row.At("A2")), "0 0 10 10");
}

TEST_F(Layout, AScreenCanvasFollowsTheCameraTheWindowAndTheSafeArea) {
    const Node bar = Make(R"({"SafeArea": {}, "/Bar": {"anchor": "top", "height": 50}})").At("Bar");
    runtime.GetCamera().SetOrthographicSize(3);
    runtime.GetCamera().GetNode().SetPosition(Vec2(40, -7));
    driver.Platform().Window().Resize({800, 1400});
    driver.Platform().Window().SetSafeInsets(30, 0);
    driver.Step();
    // The window is 800 wide instead of 400, so the bar's height of 50 doubles to 100. The top
    // inset of 30 is not scaled: 1400 - 30 - 100 = 1270. The camera's size and position must leave
    // no trace.
    EXPECT_EQ(Box(bar), "0 1270 800 100");
}

}  // namespace
}  // namespace Engine
