/*
 * Converts between a stored board record and the form in which it is edited, and finds, adds and
 * removes its cells. While a board is edited, its cells live only in the shared list, and the
 * record's own list stays empty until ToBoardData fills a copy. Cells are compared by pointer, so
 * two cells at one position are still different cells.
 */
#include "app/editor/edited_board.h"

#include <algorithm>

namespace Vantor::Editor {

std::shared_ptr<EditedBoard> EditedBoard::From(BoardData board) {
    auto edited = std::make_shared<EditedBoard>();
    for (FieldData& field : board.fields) edited->fields.push_back(std::make_shared<FieldData>(std::move(field)));
    board.fields.clear();
    edited->data = std::move(board);
    return edited;
}

BoardData EditedBoard::ToBoardData() const {
    BoardData board = data;
    board.fields.clear();
    // The cells are copied by value, so later edits do not reach a record that was already taken.
    for (const Cell& cell : fields) board.fields.push_back(*cell);
    return board;
}

Cell BoardDataBuilder::GetField(int x, int y) const {
    for (const Cell& cell : board_->fields) {
        if (cell->X() == x && cell->Y() == y) return cell;
    }
    // The new cell is not stored: two calls for the same empty position return two different
    // cells, and changes to one are lost unless AddField receives it.
    auto detached = std::make_shared<FieldData>();
    detached->SetPosition({x, y});
    return detached;
}

bool BoardDataBuilder::Contains(const Cell& cell) const {
    return std::find(board_->fields.begin(), board_->fields.end(), cell) != board_->fields.end();
}

bool BoardDataBuilder::Contains(Point point) const {
    return std::any_of(board_->fields.begin(), board_->fields.end(),
                       [&](const Cell& cell) { return cell->Position() == point; });
}

void BoardDataBuilder::AddField(const Cell& cell) {
    // This stops only the same cell from being added twice. A different cell at an occupied
    // position is still added, and GetField goes on returning the earlier one.
    if (!Contains(cell)) board_->fields.push_back(cell);
}

void BoardDataBuilder::RemoveField(const Cell& cell) {
    std::erase(board_->fields, cell);
}

std::vector<Cell> BoardDataBuilder::RandomCars() const {
    std::vector<Cell> cars;
    for (const Cell& cell : board_->fields) {
        if (IsRandomCar(*cell)) cars.push_back(cell);
    }
    return cars;
}

bool IsRandomCar(const FieldData& cell) {
    return cell.IsTypeOf(FieldType::Car) &&
           (cell.HasStatus(CarStateTypes::RANDOM_COLOR) || cell.HasStatus(CarStateTypes::RANDOM_DIRECTION));
}

}  // namespace Vantor::Editor
