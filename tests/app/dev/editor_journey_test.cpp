#include <gmock/gmock.h>

#include "shared/storage/json_reader.h"
#include "tests/app/dev/dev_program.h"
#include "tests/support/processes.h"

namespace Vantor {
namespace {

using namespace Jastrel::Shared;

// The first level of the content: seven columns and seven rows, mostly empty.
constexpr char kBoard[] = "5582";
constexpr char kScreen[] = "/Canvas(Clone)/Screens/EditorPanel(Clone)/";
constexpr char kPopup[] = "/Canvas(Clone)/Popups/";

// The editor of the developer build in a real window, driven through the automation server and the mouse as a
// designer would, against the game's own server in the data folder.
struct EditorJourney {
    explicit EditorJourney(const std::filesystem::path& data) : program(data, {"--editor", "--board-id", kBoard}) {}

    bool Shows(const std::string& path) const {
        return client.Ask("elementState@" + path).find("\"Object state\":\"active\"") != std::string::npos;
    }
    void WaitFor(const std::string& path) const {
        program.WaitUntil(path.c_str(), [&] { return Shows(path); });
    }
    void Tap(const std::string& path) const {
        WaitFor(path);
        if (!program.TapButton(path)) throw std::runtime_error("Not on screen: " + path);
    }
    void Place(const std::string& tab, int entry, const std::string& cell) const {
        Tap(std::string(kScreen) + "ObjectsPanel/Chooser/" + tab);
        Tap(std::string(kScreen) + "ObjectsPanel/Objects/Entry " + std::to_string(entry));
        Tap(std::string(kScreen) + "ViewRect/Cell " + cell);
    }
    std::string Cell(const std::string& cell) const { return std::string(kScreen) + "ViewRect/Cell " + cell + "/"; }

    DevProgram program;
    const AutomationClient& client = program.client;
};

TEST(EditorJourney, PlacesObjectsSavesThemSeesThemAfterAReloadAndTestPlaysTheBoard) {
    const Testing::VirtualDisplay display;
    const Testing::TemporaryFolder data;
    {
        const EditorJourney editor(data.Path());
        editor.WaitFor(editor.Cell("0_2").substr(0, editor.Cell("0_2").size() - 1));
        editor.Place("Colors", 0, "0_2");           // a blue car
        editor.Place("Level", 4, "0_1");            // an entry arrow
        editor.Place("Special Objects", 1, "3_4");  // a barrier to the right
        editor.Place("Blockers", 5, "4_1");         // a silo
        EXPECT_TRUE(editor.Shows(editor.Cell("0_2") + "blueCar"));
        EXPECT_TRUE(editor.Shows(editor.Cell("4_4") + "HorizontalBarrier(Clone)"));

        editor.Tap(std::string(kScreen) + "Panel/Save");
        editor.Tap(std::string(kPopup) + "ConfirmPopup(Clone)/Warning/ButtonYes");
        editor.WaitFor(std::string(kPopup) + "SavePopup(Clone)/Panel/ButtonOk");
        EXPECT_FALSE(editor.Shows("/Canvas(Clone)/ErrorLine"));
        EXPECT_THAT(editor.client.Ask("getLastError"), testing::HasSubstr("\"No errors\""));
    }
    const EditorJourney reloaded(data.Path());
    reloaded.WaitFor(reloaded.Cell("0_2") + "blueCar");
    EXPECT_TRUE(reloaded.Shows(reloaded.Cell("0_1") + "Arrow"));
    EXPECT_TRUE(reloaded.Shows(reloaded.Cell("3_4") + "HorizontalBarrierBase(Clone)"));
    EXPECT_TRUE(reloaded.Shows(reloaded.Cell("4_1") + "Silo(Clone)"));

    // The game's own rules play the edited board, to a result, and back to the editor with every edit.
    reloaded.Tap(std::string(kScreen) + "Panel/Test");
    reloaded.WaitFor(std::string(kPopup) + "EditorGameBackPopup(Clone)/Button");
    reloaded.program.WaitUntil("the test game", [&] { return reloaded.client.Console("win").empty(); });
    reloaded.Tap(std::string(kPopup) + "EditorGameResultPopup(Clone)/Panel/ExitButton");
    reloaded.WaitFor(reloaded.Cell("0_2") + "blueCar");
    EXPECT_TRUE(reloaded.Shows(reloaded.Cell("4_1") + "Silo(Clone)"));
    EXPECT_THAT(reloaded.client.Ask("getLastError"), testing::HasSubstr("\"No errors\""));
}

}  // namespace
}  // namespace Vantor
