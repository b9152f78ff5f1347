#pragma once

#include <memory>
#include <vector>

#include "app/editor/edited_board.h"
#include "app/editor/modifiers.h"
#include "app/editor/views/editor_views.h"

namespace Vantor::Editor {

class BoardPanel;

/// One cell of the grid: draws the field stored at its place, and hands it to the armed tool when clicked.
class BoardFieldElement final : public BaseGui {
public:
    /// The cell template's own edge; the grid scales it to the cell size.
    static constexpr float kFieldSize = 50;

    BoardFieldElement(BoardPanel& grid, EditorWindows& windows, int x, int y);

    int X() const { return x_; }
    int Y() const { return y_; }
    void Refresh(const Cell& field);
    void OnClick();

private:
    Node AddPicture(std::string_view sprite, bool first = false);
    Node AddTemplate(std::string_view name, bool first = false);
    void SetMain(const FieldData& field);
    void AddStates(const FieldData& field);
    void AddGround(const FieldData& field);
    void AddSpecialRules(const FieldData& field);
    void AddSeed(const FieldData& field);
    std::string MainAsset(const FieldData& field) const;

    BoardPanel& grid_;
    EditorWindows& windows_;
    int x_;
    int y_;
};

/// The editing grid: one cell element per position, sized to fit its panel, grown and shrunk by rows and columns,
/// and rebuilt from the board. It holds the palette's armed tool.
class BoardPanel final : public BaseGui, public IBoardPanel {
public:
    static constexpr int kStartDimension = 8;

    BoardPanel(BoardDataBuilder builder, Node panel, EditorWindows& windows, SeedFinder* seedFinder);
    ~BoardPanel() override;

    const Tool& Modifier() const override { return modifier_; }
    void SetModifier(Tool modifier) override { modifier_ = std::move(modifier); }
    SeedFinder* GetSeedFinder() override { return seedFinder_; }
    BoardDataBuilder& Builder() override { return builder_; }
    void ExecuteAction(BoardPanelAction action) override;

    BoardFieldElement* GetFieldElement(int x, int y) const;
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    /// Moves a cell's element above the others, so that a shape reaching over its neighbours shows.
    void BringToFront(const BoardFieldElement& element) const;

private:
    void Refresh();
    void CreateFieldModel(int x, int y);
    void CreateFieldView(int x, int y);
    void CreateBoard(int columns, int rows);
    void CreateBoardFromData();
    void AddLine(bool row);
    void RemoveLine(bool row);
    void RemoveField(BoardFieldElement& element);
    void RemoveFieldsView();

    BoardDataBuilder builder_;
    EditorWindows& windows_;
    SeedFinder* seedFinder_;
    Tool modifier_;
    std::vector<std::shared_ptr<BoardFieldElement>> elements_;
    // A tool that rebuilds the grid does so inside a cell's own click: the old cells live on until the next frame.
    std::vector<std::shared_ptr<BoardFieldElement>> retired_;
    Lifetime retiring_;
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace Vantor::Editor
