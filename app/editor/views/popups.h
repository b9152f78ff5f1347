#pragma once

#include "app/editor/level_edits.h"
#include "app/editor/views/screens.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"

namespace Vantor::Editor {

/// A question answered with Yes or No; No only closes it.
class ConfirmPopup final : public EditorView {
public:
    enum class Question { Exit, Save, SaveAs };

    ConfirmPopup(EditorWindows& windows, Question question, std::string boardId = {});
    void Show();

private:
    void Confirm();

    Question question_;
    std::string boardId_;
};

/// Saves the board under its own id at once, and says how that went.
class SavePopup final : public EditorView {
public:
    explicit SavePopup(EditorWindows& windows);
    void Show();
};

/// Asks for another id, has it confirmed, saves the board under it and reopens the editor on it.
class SaveAsPopup final : public EditorView {
public:
    explicit SaveAsPopup(EditorWindows& windows);
    void Show();
    void TrySaveAs(const std::string& boardId);

private:
    void ExitState();
};

/// The level's moves and up to two goals; dropping a goal takes it off the cells.
class ObjectivesPopup final : public EditorView {
public:
    ObjectivesPopup(EditorWindows& windows, LevelEditorView& editor);
    void Show();

private:
    struct Row {
        int targetId;
        Node go;
        Ref<Toggle> toggle;
        Ref<TextInput> count;
    };

    void OnTicked(std::size_t row, bool ticked);
    void Save();

    LevelEditorView& editor_;
    std::vector<Row> rows_;
    std::vector<std::size_t> ticked_;
};

/// The two car pools of the level: how many of each car the queue holds and the random cars may become.
class RandomnessPopup final : public EditorView {
public:
    RandomnessPopup(EditorWindows& windows, CarRandomness& randomness);
    void Show();

private:
    struct Row {
        int carId;
        Ref<TextInput> count;
    };

    std::vector<Row> AddRows(std::string_view path, const std::vector<CarRandom>& pool);
    void Save();

    CarRandomness& randomness_;
    std::vector<Row> inPool_;
    std::vector<Row> atStart_;
};

/// A cell seed typed or pasted by the designer, for the board's random cars.
class SeedPasterPopup final : public EditorView {
public:
    SeedPasterPopup(EditorWindows& windows, LevelEditorView& editor);
    void Show();

private:
    void OnSeedPasteClicked();
    void OnSeedSave();
    void UpdateSeedValidationText(const std::string& text, Color color) const;

    LevelEditorView& editor_;
};

/// The seeds that the content settings hold for this board, to choose one.
class SeedChooserPopup final : public EditorView {
public:
    SeedChooserPopup(EditorWindows& windows, LevelEditorView& editor);
    void Show();

private:
    void FillBoardSeeds(const Board& board);
    void CreateSeedButton(const std::string& seed, Node parent);
    void OnSeedChosen(const std::string& seed);

    LevelEditorView& editor_;
};

/// The level's tutorial: its type, the arrows its hand points at, and the colours served first.
class TutorialEditorPopup final : public EditorView {
public:
    TutorialEditorPopup(EditorWindows& windows, BoardData& board, const std::vector<Cell>& fields);
    void Show();

private:
    struct Row {
        Node go;
        Ref<Dropdown> choice;
    };

    void AddStep(Point point);
    void AddColor(int color);
    void AddRow(std::string_view parent, std::vector<std::string> options, int selected, std::vector<Row>& rows);
    void Save();

    BoardData& board_;
    BoardTutorial tutorial_;
    std::vector<std::string> places_;
    std::vector<Row> steps_;
    std::vector<Row> colors_;
};

}  // namespace Vantor::Editor
