#include <gtest/gtest.h>

#include "engine/platform/desktop/desktop_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "shared/text.h"
#include "tests/support/processes.h"

namespace Engine {
namespace {

struct RealWindowTest : testing::Test {
    // The words follow a search for the window.
    static void Send(std::string_view words) {
        Testing::Process xdotool(Split(fmt::format("xdotool search --sync --name ^Probe$ {}", words), ' '));
        ASSERT_EQ(xdotool.Wait(), 0) << xdotool.Output();
    }

    bool RunUntil(const std::function<bool()>& condition) {
        for (const double giveUp = platform->Clock().Seconds() + 30; platform->Clock().Seconds() < giveUp;) {
            runtime.RunFrame();
            if (condition()) return true;
        }
        return false;
    }

    Testing::VirtualDisplay display;
    Testing::TemporaryFolder data;
    std::unique_ptr<IPlatform> platform = OpenDesktop({"Probe", data.Path(), PixelSize(270, 480), true});
    Runtime runtime{*platform};
    Lifetime lifetime;
};

TEST_F(RealWindowTest, AClickPressesAButtonWhateverTheWindowsShape) {
    // On screen, the button covers the upper left part of the viewport, around (35, 40).
    runtime.Templates().Add("Screen",
                            R"({"Canvas": {}, "CanvasScaler": {}, "/Go": {"size": 100, "Image": {}, "Button": {}}})");
    const Node button = runtime.Templates().Instantiate("Screen").At("Go");
    button.SetAnchoredPosition({-400, 800});
    int clicks = 0;
    button.Require<Button>()->OnClick().Subscribe(lifetime, [&] { ++clicks; });
    runtime.RunFrame();

    Send("mousemove --window %1 35 40 click 1");
    ASSERT_TRUE(RunUntil([&] { return clicks == 1; }));

    // Twice the size would fit across, but the viewport stays portrait, with bars of 135 pixels at its sides.
    Send("windowsize --sync %1 540 480 mousemove --window %1 170 40 click 1");
    ASSERT_TRUE(RunUntil([&] { return clicks == 2; }));
    EXPECT_EQ(platform->Window().Size(), PixelSize(270, 480));

    // In a tall window the bars, of 80 pixels, are above and below.
    Send("windowsize --sync %1 270 640 mousemove --window %1 35 120 click 1");
    ASSERT_TRUE(RunUntil([&] { return clicks == 3; }));
    EXPECT_EQ(platform->Window().Size(), PixelSize(270, 480));
}

TEST_F(RealWindowTest, EscapeIsTheBackKeyAndAHiddenWindowDrawsNothing) {
    bool wentBack = false;
    runtime.OnBackKey().Subscribe(lifetime, [&] { wentBack = true; });
    Send("windowfocus --sync %1 key --window 0 Escape");
    ASSERT_TRUE(RunUntil([&] { return wentBack; }));

    Send("windowunmap %1");
    ASSERT_TRUE(RunUntil([&] { return !platform->Window().IsVisible(); }));
    runtime.OnOverlay().Subscribe(lifetime, [](Drawing&) { ADD_FAILURE(); });
    runtime.RunFrame();
}

}  // namespace
}  // namespace Engine
