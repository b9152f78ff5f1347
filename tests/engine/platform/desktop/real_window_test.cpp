#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/desktop/desktop_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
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

    // Whether the window's pixel, from its top left, is of that colour ("#RRGGBB").
    static bool Shows(PixelSize at, std::string_view colour) {
        Testing::Process import(
            {"import", "-window", "Probe", "-depth", "8", "-crop", fmt::format("1x1+{}+{}", at.x, at.y), "txt:-"});
        return import.Wait() == 0 && import.Output().find(colour) != std::string::npos;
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

    // A window that is made wider or taller is filled, as one opened at that size would be.
    for (const PixelSize size : {PixelSize(540, 480), PixelSize(270, 640)}) {
        Send(fmt::format("windowsize --sync %1 {} {}", size.x, size.y));
        ASSERT_TRUE(RunUntil([&] { return platform->Window().Size() == size; }));
        runtime.RunFrame();
        const Vec2 place = runtime.GetCamera().WorldToScreen(button.WorldRect().Center());
        Send(fmt::format("mousemove --window %1 {} {} click 1", static_cast<int>(place.x),
                         size.y - 1 - static_cast<int>(place.y)));
        const int before = clicks;
        ASSERT_TRUE(RunUntil([&] { return clicks == before + 1; })) << size.x << "x" << size.y;
    }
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

// However the window system is handed a frame that changed a small part (only that part, or the whole), the window
// shows the part anew and the rest as it was.
TEST_F(RealWindowTest, AFrameThatChangesAPartShowsItOverThePictureBefore) {
    runtime.Templates().Add("Screen", R"({"Canvas": {}, "CanvasScaler": {},
        "/Back": {"size": 4000, "Image": {"color": "#f00"}}, "/Spot": {"size": 100, "Image": {"color": "#00f"}}})");
    const Node screen = runtime.Templates().Instantiate("Screen");
    const auto shows = [this](PixelSize at, std::string_view colour) {
        return RunUntil([&] { return Shows(at, colour); });
    };
    const PixelSize centre(135, 240);
    const PixelSize corner(4, 4);
    ASSERT_TRUE(shows(centre, "#0000FF"));
    for (const auto& [colour, shown] : {std::pair{0x00ff00, "#00FF00"}, std::pair{0xffff00, "#FFFF00"}}) {
        screen.At("Spot").Require<Image>()->SetColor(Color::Hex(colour));
        EXPECT_TRUE(shows(centre, shown)) << shown;
        EXPECT_TRUE(shows(corner, "#FF0000")) << shown;
    }
}

// The first frame waits for what the game loads; the window is not left black meanwhile.
TEST_F(RealWindowTest, AWindowShowsTheEmptyScreenBeforeItsFirstFrame) {
    bool shown = false;
    for (int tries = 0; tries < 50 && !shown; ++tries) {
        shown = Shows(PixelSize(135, 240), "#2B2350");
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(shown);
}

// The software driver paints a frame at rest on two threads rather than on one for each core.
TEST_F(RealWindowTest, TheSoftwareDriverPaintsOnTwoThreads) {
    int drawing = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        drawing += name.starts_with("llvmpipe-") ? 1 : 0;
    }
    EXPECT_EQ(drawing, 2);
}

// The opener starts wherever a desktop does, but finds no browser on a machine that has none: the caller must hear so.
TEST_F(RealWindowTest, AnAddressIsOpenedOnlyIfTheOpenerSaysSo) {
    const Testing::TemporaryFolder bin;
    const char* const searched = std::getenv("PATH");
    const std::string path = searched != nullptr ? searched : "";
    setenv("PATH", (bin.Path().string() + ":" + path).c_str(), 1);
    for (const int exitCode : {3, 0}) {
        {
            std::ofstream opener(bin / "xdg-open");
            opener << "#!/bin/sh\nsleep 0.2\nexit " << exitCode << "\n";
        }
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        std::optional<bool> told;
        platform->Window().OpenUrl(lifetime, "https://example.org/privacy", [&told](bool opened) { told = opened; });
        EXPECT_FALSE(told.has_value()) << "known only when the opener has ended";
        ASSERT_TRUE(RunUntil([&] { return told.has_value(); }));
        EXPECT_EQ(*told, exitCode == 0);
    }
    setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace Engine
