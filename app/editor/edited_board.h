#pragma once

#include <memory>
#include <vector>

#include "gameplay/level/board_data.h"

// The board that the editor's screens, tools and popups all change, and the small grid interface the tools see.
namespace Vantor::Editor {

using namespace Jastrel::Gameplay;
namespace Gameplay = Jastrel::Gameplay;
using Jastrel::Shared::Point;

/// The cells are shared, because tools remember the very cell they touched and tell cells apart by identity; a cell
/// that the grid hands out for an empty position is detached until something adds it.
using Cell = std::shared_ptr<FieldData>;

/// A level's contents while they are edited: the record without its cells, and the cells in the record's order.
struct EditedBoard {
    BoardData data;
    std::vector<Cell> fields;

    static std::shared_ptr<EditedBoard> From(BoardData board);
    /// The record as it is saved and played: the cells in their order.
    BoardData ToBoardData() const;
};

/// What the tools, the seed tools and the popups ask of the board's cells.
class BoardDataBuilder {
public:
    explicit BoardDataBuilder(std::shared_ptr<EditedBoard> board) : board_(std::move(board)) {}

    EditedBoard& Board() const { return *board_; }
    const std::shared_ptr<EditedBoard>& Shared() const { return board_; }

    /// The first stored cell at the position, or a new detached empty one.
    Cell GetField(int x, int y) const;
    Cell GetField(Point point) const { return GetField(point.x, point.y); }
    bool Contains(const Cell& cell) const;
    bool Contains(Point point) const;
    void AddField(const Cell& cell);
    void RemoveField(const Cell& cell);

    /// The cars whose colour or direction a level's start chooses, in the board's order.
    std::vector<Cell> RandomCars() const;

private:
    std::shared_ptr<EditedBoard> board_;
};

bool IsRandomCar(const FieldData& cell);

enum class BoardPanelAction { REFRESH, RESET, ADD_ROW, REMOVE_ROW, ADD_COLUMN, REMOVE_COLUMN, CREATE_FROM_DATA };

class IModifiable;
class SeedFinder;

/// The grid as the editing tools see it.
class IBoardPanel {
public:
    virtual ~IBoardPanel() = default;

    virtual const std::shared_ptr<IModifiable>& Modifier() const = 0;
    virtual void SetModifier(std::shared_ptr<IModifiable> modifier) = 0;
    /// Null while the screen has none.
    virtual SeedFinder* GetSeedFinder() = 0;
    virtual BoardDataBuilder& Builder() = 0;
    virtual void ExecuteAction(BoardPanelAction action) = 0;
};

}  // namespace Vantor::Editor
