/*
 * Drives the controls as a player would, with taps, drags, wheel and keys sent through a driver,
 * and checks what they report and where their parts end up. Each test builds its nodes from a JSON
 * description, subscribes to events for as long as the fixture's lifetime lasts, and then compares
 * the collected events or boxes. Box strings read as left, bottom, width and height, with y
 * pointing up.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/masks.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "tests/engine/stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using enum InputEvent::Type;

// Counts clicks over a whole test, so a test that checks several cases sets the counter back
// itself.
class Controls : public Stage {
protected:
    void CountClicks(Node node) {
        node.Require<Button>()->OnClick().Subscribe(lifetime, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Controls, WhatLiesInFrontDecidesWhetherAButtonIsReached) {
    // One click means that the touch passed the cover, none that the cover took it. A fully
    // transparent image still takes it. The narrow covers span 45 to 55 beside the middle: a mask
    // keeps their large child off the button, a touch margin of 50 reaches back to -5 and covers
    // it, and a child with its own canvas escapes the mask.
    const struct {
        const char* cover;
        int clicks;
    } cases[] = {
        {R"({"Label": "Labels let touches through"})", 1},
        {R"({"Image": {"alpha": 0}})", 0},
        {R"({"Image": {"touches": false}})", 1},
        {R"({"CanvasGroup": {"touches": false}, "/Inner": {"TouchArea": {}}})", 1},
        {R"({"Canvas": -1, "Image": {}})", 1},
        {R"({"Canvas": {"enabled": false}, "Image": {}})", 1},
        {R"({"size": 10, "pos": [50, 0], "RectMask": {}, "/Big": {"size": 500, "Image": {}}})", 1},
        {R"({"size": 10, "pos": [50, 0], "TouchArea": {"touchMargin": 50}})", 0},
        {R"({"Image": {}, "HoleMask": "../Button", "Canvas": 5})", 1},
        {R"({"size": 10, "pos": [50, 0], "RectMask": {}, "/Lifted": {"size": 500, "Canvas": 1, "Image": {}}})", 0},
        {R"({"Image": {}, "scale": 0})", 1},
    };
    for (const auto& c : cases) {
        // Braces are doubled because fmt would read single ones as placeholders.
        const Node root = Make(fmt::format(R"({{"/Button": {{"size": 100, "Button": {{}}}}, "/Cover": {}}})", c.cover));
        clicks = 0;
        CountClicks(root.At("Button"));
        // The driver's own view of what can be tapped must agree with what a real tap does.
        EXPECT_EQ(driver.Tappable({root.At("Button")}).size(), c.clicks) << c.cover;
        driver.TapAt(kMiddle);
        EXPECT_EQ(clicks, c.clicks) << c.cover;
        // Removes this case's nodes, so that they do not lie over the next button.
        root.Destroy();
    }
}

TEST_F(Controls, AButtonClicksOnlyWhenItIsOnAndTheFingerLeavesOverIt) {
    const auto button = Make(R"({"size": 100, "Button": {}})").Get<Button>();
    CountClicks(button->GetNode());
    // The button reaches 50 from its middle, so a release at 80 is off it and does not click.
    driver.DragAt(kMiddle, kMiddle + Vec2(80, 0));
    button->SetInteractable(false);
    driver.TapAt(kMiddle);
    button->SetInteractable(true);
    button->SetEnabled(false);
    driver.TapAt(kMiddle);
    button->SetEnabled(true);
    driver.Pointer(PointerDown, kMiddle);
    // Losing focus drops the press, so the release that follows must not count.
    driver.SetFocus(false);
    driver.Pointer(PointerUp, kMiddle);
    EXPECT_EQ(clicks, 0);

    // At 49 the finger is just inside the edge; holding it there for half a second must neither
    // lose the selection nor the click.
    driver.Pointer(PointerDown, kMiddle + Vec2(0, 49));
    driver.Run(0.5f);
    runtime.BuildDrawing();
    EXPECT_EQ(runtime.GetInput().Selected(), button->GetNode());
    driver.Pointer(PointerUp, kMiddle + Vec2(0, 49));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(runtime.GetInput().Selected());
}

TEST_F(Controls, ATapThatDestroysItsButtonDoesNotFallThroughToTheWorld) {
    const Node node = Make(R"({"size": 100, "Button": {}, "PressListener": {}})");
    // Subscribed before the counter, so the node is already destroyed when the counter's turn
    // comes, and the click must still be told to it.
    node.Get<Button>()->OnClick().Subscribe(lifetime, [node] { node.Destroy(); });
    CountClicks(node);
    driver.Tap("Test");
    EXPECT_EQ(clicks, 1);
    // The pointer counts as over the interface for the rest of the step, although the button is
    // gone; otherwise the world would take the same tap.
    EXPECT_TRUE(runtime.GetInput().IsPointerOverUi());
    driver.Step();
    EXPECT_FALSE(runtime.GetInput().IsPointerOverUi());
}

TEST_F(Controls, AToggleAndASliderReportWhatThePlayerDoes) {
    const Node root = Make(R"({"/Toggle": {"size": 50, "pos": [0, 200], "Toggle": {}, "/On": {}},
        "/Slider": {"size": [200, 40], "Slider": {"max": 10, "wholeNumbers": true}, "/Fill": {}, "/Handle": {"size": 40}}})");
    std::vector<float> told;
    const auto toggle = root.GetInChildren<Toggle>();
    toggle->OnChanged().Subscribe(lifetime, [&](bool on) { told.push_back(on); });
    root.GetInChildren<Slider>()->OnChanged().Subscribe(lifetime, [&](float value) { told.push_back(value); });

    driver.Tap("Toggle");
    EXPECT_TRUE(driver.IsShown("On"));
    // A change made with Notify::No updates what is shown but adds nothing to the list of reports.
    toggle->SetOn(false, Notify::No);
    EXPECT_FALSE(driver.IsShown("On"));
    // Starts off the slider, so it must not report.
    driver.DragAt({500, 0}, {0, 0});
    // The press is 142 of 200 along, which rounds to 7 of 10; the drag runs past the end and above
    // the bar and is held at 10. The tap after it is 57 along, 2.85, and rounds to 3.
    driver.DragAt(kMiddle + Vec2(42, 0), kMiddle + Vec2(190, 90), 1);
    driver.TapAt(kMiddle - Vec2(43, 0));
    EXPECT_THAT(told, ElementsAre(1, 7, 10, 3));
    // A value of 3 fills 60 of the 200 units, and the handle of 40 is centred on the end of the
    // fill.
    EXPECT_EQ(Box(root.Search("Fill")), "100 280 60 40");
    EXPECT_EQ(Box(root.Search("Handle")), "140 280 40 40");
}

TEST_F(Controls, AListScrollsInsteadOfClickingAndSpringsBack) {
    // Twenty rows of 50 make 1000 units in a view of 200, so four rows show and 800 units are left
    // to scroll. The normalized position is 1 at the top and 0 at the bottom.
    const Node list = Make(R"({"size": 200, "ScrollView": {},
        "/Content": {"anchor": "top", "VerticalLayout": {}, "ContentSizeFitter": "height",
                     "/Row${i}": {"repeat": 20, "height": 50, "Button": {}}},
        "/Scrollbar": {"anchor": "right", "width": 10, "Scrollbar": {"vertical": true}, "/Handle": {}}})");
    const auto scroll = list.Get<ScrollView>();
    for (const Node row : scroll->Content().Children()) CountClicks(row);
    driver.Step();
    EXPECT_FALSE(driver.CanTap(list.Search("Row5")));
    const std::vector<Node> rows = scroll->Content().Children();
    EXPECT_THAT(driver.Tappable(rows), ElementsAre(rows[0], rows[1], rows[2], rows[3]));

    // Pulls the list down past its top, which it allows for a moment; a second later the first row
    // is back against the upper edge.
    driver.Drag("Row0", {0, -100});
    EXPECT_GT(scroll->NormalizedPosition().y, 1.02f);
    driver.Run(1);
    EXPECT_EQ(Box(list.Search("Row0")), "100 350 200 50");

    driver.Drag("Row3", {0, 100}, 30);
    const float released = scroll->NormalizedPosition().y;
    // 100 of the 800 units are scrolled, hence 0.875; afterwards the list glides on by itself for
    // at least 40 more.
    EXPECT_NEAR(released, 0.875f, 0.01f);
    driver.Run(1);
    EXPECT_LT(scroll->NormalizedPosition().y, released - 0.05f);
    EXPECT_EQ(clicks, 0);

    driver.Wheel("Test", -100);
    // At the bottom the handle is a fifth of the bar, 40 of 200, which leaves 160 to travel;
    // dragging it up by 80 puts the list in its middle.
    EXPECT_EQ(Box(list.Search("Handle")), "290 200 10 40");
    driver.Tap("Row19");
    EXPECT_EQ(clicks, 1);
    driver.Drag("Handle", {0, 80});
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 0.01f);
}

TEST_F(Controls, ATextInputEditsWholeCharactersWithinItsLimit) {
    const auto input =
        Make(R"({"size": [300, 60], "TextInput": {"limit": 5}, "/Text": {"Label": {}}, "/Placeholder": {}})")
            .Get<TextInput>();
    std::vector<std::string> told;
    input->OnSubmit().Subscribe(lifetime, [&](const std::string& text) { told.push_back(text); });
    runtime.OnBackKey().Subscribe(lifetime, [&] { told.emplace_back("back"); });

    driver.Tap("Test");
    driver.Type("Zażółć");
    EXPECT_EQ(driver.Text("Text"), "Zażół");
    EXPECT_FALSE(driver.IsShown("Placeholder"));
    // Left and Backspace take out the ó, Home and Delete the Z, which leaves three letters with
    // the caret in front.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) driver.Press(key);
    driver.Platform().Window().SetClipboard("x\nyz");
    // The line break is dropped and the limit of 5 leaves room for two characters, so x and y go
    // in and z does not.
    driver.Press(Key::V, true);
    driver.Press(Key::Enter);
    input->Focus();
    // The first Escape is spent on leaving the field without submitting; the second reaches the
    // back key's listeners.
    driver.Press(Key::Escape);
    driver.Press(Key::Escape);
    EXPECT_THAT(told, ElementsAre("xyażł", "back"));

    input->Focus();
    // Destroying a focused field must also stop the window from taking text.
    input->GetNode().Destroy();
    EXPECT_FALSE(driver.Platform().Window().TakesText());
}

TEST_F(Controls, ASecretTextInputShowsADotForEachCharacterAndIsNeverCopied) {
    const auto input =
        Make(R"({"size": [300, 60], "TextInput": {"secret": true}, "/Text": {"Label": {}}})").Get<TextInput>();
    driver.Tap("Test");
    driver.Type("pąss");
    // ą takes two bytes and each dot three, so a caret kept in bytes of one text would be wrong in
    // the other.
    driver.Press(Key::Left);
    driver.Type("w");
    EXPECT_EQ(input->Text(), "pąsws") << "the caret stands between the same characters as its dots";
    EXPECT_EQ(driver.Text("Text"), "\u2022\u2022\u2022\u2022\u2022");
    driver.Platform().Window().SetClipboard("kept");
    // The clipboard keeps its earlier content, as copying a secret does nothing.
    driver.Press(Key::C, true);
    EXPECT_EQ(driver.Platform().Window().Clipboard(), "kept");
}

TEST_F(Controls, AFieldForDigitsTakesOnlyDigitsFromTypingAndPasting) {
    const auto input = Make(R"({"size": [300, 60], "TextInput": {"limit": 4, "digits": true}, "/Text": {"Label": {}}})")
                           .Get<TextInput>();
    driver.Tap("Test");
    driver.Type("-3 x1.5");
    // The sign, space, letter and point are dropped, and 3, 1 and 5 stay.
    EXPECT_EQ(driver.Text("Text"), "315");
    driver.Platform().Window().SetClipboard("4,99");
    driver.Press(Key::V, true);
    // Of the pasted 4, 9 and 9, the limit of four leaves room for the first.
    EXPECT_EQ(input->Text(), "3154");
    // What the program writes is shown as it is, so that a stored -3 is not taken for 3.
    input->SetText("-3");
    EXPECT_EQ(driver.Text("Text"), "-3");
}

TEST_F(Controls, ADropdownOpensAboveEverythingAndClosesAgain) {
    const auto dropdown = Make(R"({"size": [200, 50], "anchor": "bottom", "RectMask": {}, "/Text": {"Label": {}},
        "Dropdown": [{"text": "Red"}, {"text": "Blue"}, {"text": "Green"}]})")
                              .Get<Dropdown>();
    driver.Tap("Test");
    // A tap far from the list closes it.
    driver.TapAt({5, 590});
    EXPECT_FALSE(dropdown->IsOpen());
    driver.Tap("Test");
    // Options are numbered from 0, so this is the third one, Green. The list must open outside the
    // dropdown's own mask to be reached.
    driver.Tap("Option2");
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(driver.Text("Test"), "Green");
}

}  // namespace
}  // namespace Engine
