#pragma once

#include <optional>
#include <vector>

#include "app/editor/seeds.h"
#include "app/editor/views/palette.h"

namespace Vantor::Editor {

enum class LevelEditorMode { Default, SeedFinder };

/// Every board of the content settings as a button, filtered by what the designer types.
class LevelChooserView final : public EditorView {
public:
    explicit LevelChooserView(EditorWindows& windows);

    void Show();
    void Search(const std::string& text);

private:
    struct Element {
        std::string label;
        Node go;
        std::string id;
    };

    std::vector<Element> elements_;
};

/// The board being edited: the grid, the palette and the buttons that open the editor's popups and test play.
class LevelEditorView final : public EditorView {
public:
    /// The seeds and booster pools of the next test game, shared by every editor screen of the run.
    struct TestSettings {
        std::vector<int> boostMovesPool{2, 2, 2, 2};
        std::vector<int> boostPool{1, 1, 1, 1};
        std::string boardSeed;
        int seedCars = 0;
    };
    static TestSettings& NextTest();

    LevelEditorView(EditorWindows& windows, int boardId, LevelEditorMode mode);

    void Show();
    void SetMode(LevelEditorMode mode);
    /// Writes a pasted or chosen seed into those random cars; nothing when it does not fit them.
    bool OnSeedPasted(const std::string& seed, const std::vector<Cell>& cells);

    BoardPanel& Grid() { return *grid_; }
    BookmarkPanel& Palette() { return *palette_; }
    BoardDataBuilder& Builder() { return builder_; }
    int BoardId() const { return boardId_; }
    LevelEditorMode Mode() const { return mode_; }
    const SeedFinder& Finder() const { return *seedFinder_; }

private:
    void AddClickListeners();
    void SetViewsStatus();

    int boardId_;
    LevelEditorMode mode_;
    bool isSeedMode_ = false;
    BoardDataBuilder builder_;
    std::unique_ptr<SeedFinder> seedFinder_;
    std::unique_ptr<BoardPanel> grid_;
    std::unique_ptr<BookmarkPanel> palette_;
};

}  // namespace Vantor::Editor
