#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/editor/edited_board.h"

// Seeds of random cars: the finder that composes them from the designer's choices, and the checks of seeds typed,
// pasted or chosen.
namespace Vantor::Editor {

/// Where the finder shows its seed: the screen's info label and the clipboard.
struct SeedOutput {
    std::function<void(bool visible)> showLabel;
    std::function<void(const std::string& text)> setLabel;
    std::function<void(const std::string& seed)> copy;
};

/// Follows the designer fixing a car and a direction for every random car, and once none is missing composes the
/// board seed: each random car's car id and direction, in the board's order.
class SeedFinder {
public:
    SeedFinder(BoardDataBuilder builder, SeedOutput output);

    const std::string& Seed() const { return seed_; }
    void Start();
    /// Clears every random car's choice.
    void Exit();
    void OnFieldUpdated(const Cell& cell);

private:
    void ComposeIfComplete();

    BoardDataBuilder builder_;
    SeedOutput output_;
    std::vector<Cell> fieldsToSet_;
    std::vector<Cell> fields_;
    std::string seed_;
};

/// The digits of a seed, every other character dropped.
std::string NormalizeSeed(std::string_view text);

/// The (car, direction) pairs of a cell seed for so many random cars, or nothing unless it holds exactly two digits
/// per car and every pair names a car 1 to 6 and a direction 1 to 4.
std::optional<std::vector<std::pair<int, Direction>>> ReadCellSeed(std::string_view digits, std::size_t cars);

/// Gives each cell its pair of the seed and reports it to the finder; changes nothing when the seed does not fit.
bool ApplyCellSeed(std::string_view seed, const std::vector<Cell>& cells, SeedFinder* finder);

/// Whether the game can start a board with this seed text: up to 3 characters it is read as a number, and a longer
/// one as a pair of digits for every random car, each naming a car 1 to 6 and a direction 1 to 4.
bool IsPlayableBoardSeed(std::string_view seed, std::size_t randomCars);

}  // namespace Vantor::Editor
