/*
 * Runs the two main screens of the editor: the list that opens a board, and the workspace that
 * edits it. The workspace ties together a builder holding the board, a seed finder, the grid and
 * the palette, which are created in that order because each later part is given an earlier one.
 * Its buttons open popups, start test games or switch between normal editing and seed finding, and
 * SetMode is the one place that brings all parts into line with the mode. Seeds picked in popups
 * come back through OnSeedPasted.
 */
#include "app/editor/views/screens.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/editor/editor_web_parameters.h"
#include "app/editor/views/popups.h"
#include "app/editor/views/test_play.h"
#include "app/foundation/rx_service.h"
#include "engine/platform/i_platform.h"
#include "engine/ui/text_input.h"

namespace Vantor::Editor {

LevelChooserView::LevelChooserView(EditorWindows& windows) : EditorView(windows, "Editor/SimplePanel") {}

void LevelChooserView::Show() {
    Go().SetShape(RectShape::Stretched());
    // A board named at start is the only one the editor was opened for.
    if (windows_.Services().Process().Get<EditorWebParameters>().IsThereBoardIdToLoad()) return;

    GetChild<TextInput>("InputField")->OnChanged().Subscribe(Life(), [this](const std::string& text) { Search(text); });
    const Node parent = GetChild("Scroll View/Viewport/Content");
    std::vector<BoardListRow> boards = windows_.Boards().LoadBoardsList();
    // By character code, so capitals come first; boards of one name by id.
    std::sort(boards.begin(), boards.end(),
              [](const auto& a, const auto& b) { return std::tie(a.name, a.id) < std::tie(b.name, b.id); });
    for (const BoardListRow& board : boards) {
        const Node element = windows_.Instantiate("Editor/LevelElement", parent);
        const Node button = element.At("Button");
        button.SetName(std::to_string(board.id));
        // The search goes by name or id, so the row shows both.
        element.At("Label").Require<Label>()->SetText(fmt::format("{}  (id {})", board.name, board.id));
        // The id is bound to the button itself, so that every id the content has can be opened.
        button.Require<Button>()->OnClick().Subscribe(Life(), [this, id = board.id] {
            // The handler for the loaded board captures the windows and not this view, so it does
            // not need the chooser to exist when loading ends.
            windows_.Boards().LoadBoard(id, [&windows = windows_](int loaded) { windows.OpenBoard(loaded); });
        });
        elements_.push_back({board.name, element, std::to_string(board.id)});
    }
}

// Names match by their beginning, with case respected, and ids only as a whole. Typing "1" shows
// the board with id 1 and names starting with "1", but not id 12 under another name. Empty text
// shows the full list again.
void LevelChooserView::Search(const std::string& text) {
    for (const Element& element : elements_) {
        element.go.SetActive(text.empty() || element.label.starts_with(text) || element.id == text);
    }
}

LevelEditorView::TestSettings& LevelEditorView::NextTest() {
    // One instance serves the whole program, so the settings outlive the editor view that wrote
    // them, and values from an earlier test remain until overwritten.
    static TestSettings settings;
    return settings;
}

LevelEditorView::LevelEditorView(EditorWindows& windows, int boardId, LevelEditorMode mode)
    : EditorView(windows, "Editor/EditorPanel"),
      boardId_(boardId),
      mode_(mode),
      builder_(windows.Boards().CreateBoard(boardId)) {}

// The creation order is binding: the grid takes the seed finder's pointer and the palette takes
// the grid. SetMode uses all three, so it must come last.
void LevelEditorView::Show() {
    Go().SetShape(RectShape::Stretched());
    const Ref<Label> info = GetTextField("InfoText");
    seedFinder_ = std::make_unique<SeedFinder>(
        builder_, SeedOutput{[info](bool shown) { info->GetNode().SetActive(shown); },
                             [info](const std::string& text) { info->SetText(text); },
                             [&page = windows_.Page()](const std::string& seed) { page.Copy(seed); }});
    grid_ = std::make_unique<BoardPanel>(builder_, GetChild("ViewRect"), windows_, seedFinder_.get());

    const Ref<Label> import = GetTextField("ImportButton/Text");
    // The label's own text is the state. Whatever the prefab says, the first call leaves one of
    // the two wordings: "Show import" becomes "Hide import", anything else becomes "Show import".
    const auto flipImport = [import] {
        import->SetText(import->Text() == "Show import" ? "Hide import" : "Show import");
    };
    flipImport();
    GetTextField("BoardId")->SetText(fmt::format("ID: {}", boardId_));
    GetTextField("PositionId")->SetText("Position: " + builder_.Board().data.position.value_or(""));
    palette_ = std::make_unique<BookmarkPanel>(*grid_, GetChild("ObjectsPanel/Chooser"),
                                               GetChild("ObjectsPanel/Objects"), windows_);
    AddOnClickEvent("ImportButton", flipImport);
    AddClickListeners();
    SetMode(mode_);
}

void LevelEditorView::AddClickListeners() {
    // Capturing this reference by reference binds the EditorWindows object itself, not the local
    // name, so the handlers stay valid after this method returns.
    EditorWindows& windows = windows_;
    AddOnClickEvent("ObjectivesButton", [this, &windows] { windows.ShowPopup<ObjectivesPopup>(*this)->Show(); });
    AddOnClickEvent("RandomnessButton",
                    [this, &windows] { windows.ShowPopup<RandomnessPopup>(builder_.Board().data.randomness)->Show(); });
    AddOnClickEvent("TutorialButton", [this, &windows] {
        windows.ShowPopup<TutorialEditorPopup>(builder_.Board().data, builder_.Board().fields)->Show();
    });
    AddOnClickEvent("Panel/Save",
                    [&windows] { windows.ShowPopup<ConfirmPopup>(ConfirmPopup::Question::Save)->Show(); });
    AddOnClickEvent("Panel/SaveAs", [&windows] { windows.ShowPopup<SaveAsPopup>()->Show(); });
    AddOnClickEvent("Panel/Exit",
                    [&windows] { windows.ShowPopup<ConfirmPopup>(ConfirmPopup::Question::Exit)->Show(); });
    AddOnClickEvent("Panel/Test", [this, &windows] { StartTestGame(windows, boardId_, mode_, false); });
    AddOnClickEvent("Panel/TestFinder", [this, &windows] {
        // The settings are filled before the test starts. The car seed is the clock's milliseconds
        // modulo 1000, so it lies between 0 and 999: a reading ending in 123456 gives 456. The
        // plain test button leaves these settings alone.
        TestSettings& next = NextTest();
        next.boardSeed = seedFinder_->Seed();
        next.seedCars = static_cast<int>(windows.Services().Platform().Clock().UtcMilliseconds() % 1000);
        StartTestGame(windows, boardId_, mode_, true);
    });
    AddOnClickEvent("SeedTestButton", [this, &windows] {
        windows.ShowPopup<SeedPopup>([this, &windows] { StartTestGame(windows, boardId_, mode_, true); })->Show();
    });
    AddOnClickEvent("FindSeedButton", [this] { SetMode(LevelEditorMode::SeedFinder); });
    AddOnClickEvent("ExitSeedFinderButton", [this] { SetMode(LevelEditorMode::Default); });
    AddOnClickEvent("PasteSeedButton", [this, &windows] { windows.ShowPopup<SeedPasterPopup>(*this)->Show(); });
    AddOnClickEvent("SeedChooserButton", [this, &windows] { windows.ShowPopup<SeedChooserPopup>(*this)->Show(); });
    AddOnClickEvent("ShowSeedButton", [this, &windows] { windows.Page().ShowPopup("Seed: " + seedFinder_->Seed()); });
}

// Called at the end of Show as well as by the two mode buttons. Opening in the default mode
// therefore reaches the finder's Exit without a Start before it, and Exit has to cope with that.
void LevelEditorView::SetMode(LevelEditorMode mode) {
    mode_ = mode;
    // Set before SetViewsStatus, which reads this flag and not the mode.
    isSeedMode_ = mode == LevelEditorMode::SeedFinder;
    SetViewsStatus();
    if (isSeedMode_) {
        seedFinder_->Start();
        palette_->SetBookmark(BookmarkTypes::SEED_FINDER);
    } else {
        seedFinder_->Exit();
        // The grid is refreshed after the finder has exited, so it is redrawn from the state the
        // finder leaves behind.
        grid_->ExecuteAction(BoardPanelAction::REFRESH);
        palette_->SetBookmark(BookmarkTypes::COLORS);
    }
}

// The two groups are opposites: a button belongs to one of them, and a new button tied to a mode
// must be added to the matching list. Buttons in neither list stay as they are.
void LevelEditorView::SetViewsStatus() {
    for (const char* path : {"SeedTestButton", "FindSeedButton", "Panel/Test"}) GetChild(path).SetActive(!isSeedMode_);
    for (const char* path :
         {"ExitSeedFinderButton", "Panel/TestFinder", "ShowSeedButton", "PasteSeedButton", "SeedChooserButton"}) {
        GetChild(path).SetActive(isSeedMode_);
    }
}

// Shared by the paste and chooser popups, which pass the builder's current random-car cells. A
// refused seed returns false without redrawing the grid; telling the designer is left to the
// caller.
bool LevelEditorView::OnSeedPasted(const std::string& seed, const std::vector<Cell>& cells) {
    if (!ApplyCellSeed(seed, cells, seedFinder_.get())) return false;
    grid_->ExecuteAction(BoardPanelAction::REFRESH);
    return true;
}

}  // namespace Vantor::Editor
