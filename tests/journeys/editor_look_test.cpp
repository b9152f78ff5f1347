#include <gtest/gtest.h>

#include "app/editor/editor_controller.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/finish.h"
#include "tests/journeys/support/running_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

// The first level of the content.
constexpr char kBoard[] = "5582";
// A board whose goal lands planes: the palette offers a runway of each size.
constexpr char kAirstrip[] = "1061";
constexpr int kHeights[] = {800, 1000};  // 9:16, as the desktop opens it, and 9:20, 450 wide

/// The level editor on the headless platform, in a window of 450 x `height`, its storage the game's own server.
struct EditorOnScreen {
    EditorOnScreen(int height, const std::string& query, ContactSheet& sheet)
        : height(height), sheet(sheet), backend(folder.Options()), driver(HeadlessOptions{.size = {450, height}}) {
        driver.Platform().Http().Serve(
            [this](const Engine::HttpRequest& request) { return RunningGame::Answer(backend, request); });
        editor.emplace(driver.GetRuntime(),
                       LaunchSettings{Online().serverAddress, Online().serverSecret, query, "designer"});
    }

    /// Leaves a picture of the whole window once it has settled, and holds that it reads finished.
    void Look(std::string_view name) {
        driver.Run(1);
        driver.SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("editor_{}_{}.png", height, name));
        sheet.Add(driver.Platform().Images(), driver.GetRuntime().Screenshot());
        const Node canvas = driver.At("Canvas");
        ExpectFinished(driver, canvas, canvas, name);
    }

    /// Opens a window with its button, looks at it and closes it.
    void LookAtPopup(std::string_view button, std::string_view name) {
        driver.Tap(fmt::format("EditorPanel/{}", button));
        Look(name.substr(name.rfind('/') + 1));
        editor->Windows().ClosePopup();
        driver.Run(0.5F);
    }

    int height;
    ContactSheet& sheet;
    ServerFolder folder;
    Server::Backend backend;
    Engine::TestDriver driver;
    std::optional<Editor::EditorController> editor;
};

// The editor's list of boards, a board with its grid, panels and every tab of its palette, each window that its
// buttons open, the seed finder with its own, a test game, and the runways of a board with planes, on a short and a
// tall screen, in English, the only language of the editor's texts. A text that leaves its box or the window, ends a
// line inside a word, is drawn below the least size or shows a key fails. CARPOOL_LOOKS_FOLDER gets a contact sheet of
// every picture.
TEST(EditorLook, EveryWindowReadsFinishedOnShortAndTallScreens) {
    ContactSheet sheet;
    for (const int height : kHeights) {
        SCOPED_TRACE(height);
        {
            EditorOnScreen list(height, "?editor=true", sheet);
            list.driver.WaitFor("SimplePanel/Scroll View/Viewport/Content/LevelElement");
            list.Look("boards");
        }
        EditorOnScreen board(height, fmt::format("?editor=true&boardId={}", kBoard), sheet);
        Engine::TestDriver& driver = board.driver;
        driver.WaitFor("EditorPanel/ViewRect/Cell 0_2");
        for (const char* tab : {"Targets", "Special Objects", "Statuses", "Blockers", "Level", "Colors"}) {
            driver.Tap(fmt::format("EditorPanel/ObjectsPanel/Chooser/{}", tab));
            board.Look(tab);
        }
        for (const char* button :
             {"ObjectivesButton", "RandomnessButton", "TutorialButton", "SeedTestButton", "Panel/Save", "Panel/SaveAs"})
            board.LookAtPopup(button, button);

        driver.Tap("EditorPanel/FindSeedButton");
        board.Look("seed_finder");
        for (const char* button : {"PasteSeedButton", "SeedChooserButton"}) board.LookAtPopup(button, button);
        driver.Tap("EditorPanel/ExitSeedFinderButton");

        // A test game, with the way back to the editor over the board.
        driver.Tap("EditorPanel/Panel/Test");
        driver.WaitFor("EditorGameBackPopup/Button");
        board.Look("test_play");
        driver.Tap("EditorGameBackPopup/Button");
        driver.WaitFor("EditorPanel/ViewRect/Cell 0_2");

        EditorOnScreen airstrip(height, fmt::format("?editor=true&boardId={}", kAirstrip), sheet);
        airstrip.driver.WaitFor("EditorPanel/ViewRect/Cell 0_0");
        airstrip.driver.Tap("EditorPanel/ObjectsPanel/Chooser/Targets");
        airstrip.Look("runways");
        if (height == kHeights[std::size(kHeights) - 1]) sheet.Write(driver.Platform().Images(), "editor.png");
    }
}

}  // namespace
}  // namespace Vantor
