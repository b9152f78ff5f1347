/*
 * Draws a stored level or a running game as a grid of cell words. DrawLevel puts the settings
 * before the grid, one "key: value" line each, with the keys that the level reader knows.
 * DrawBoard first describes the live tiles as cell data, so both ways end in DrawCells and share
 * the notation of DrawCell.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "gameplay/rules/board_controller_base.h"
#include "gameplay/setup/notation/cell_text.h"
#include "gameplay/setup/notation/level_text.h"
#include "gameplay/setup/notation/vocabulary.h"

namespace Jastrel::Gameplay {
namespace {

// The board's model has checked the positions. Each column is as wide as its longest cell.
std::string DrawCells(const std::vector<FieldData>& cells, Point size, const IGameplayContentSettings& tables) {
    // Places that no cell fills keep "_", which the level reader skips as a hole.
    std::vector rows(static_cast<size_t>(size.y), std::vector<std::string>(static_cast<size_t>(size.x), "_"));
    std::vector<size_t> widths(static_cast<size_t>(size.x), 1);
    for (const FieldData& cell : cells) {
        const std::string& text = rows[cell.Y()][cell.X()] = DrawCell(cell, tables);
        widths[cell.X()] = std::max(widths[cell.X()], text.size());
    }
    std::string drawing;
    for (const auto& row : rows) {
        std::string line;
        // Two spaces follow the padded word: in a column of width 4, "R>" takes six characters.
        // Trimming then removes the padding at the end of the line.
        for (size_t x = 0; x < row.size(); ++x) line += fmt::format("{:<{}}  ", row[x], widths[x]);
        drawing += fmt::format("{}\n", Trim(line));
    }
    return drawing;
}

std::string CarLetter(int id) {
    // Ids count from 1, so id 1 is the first letter. Id 0 has none and gives "car(0)".
    const bool isKnown = id >= 1 && id <= std::ssize(Vocabulary::kCarLetters);
    return isKnown ? std::string(1, Vocabulary::kCarLetters[id - 1]) : fmt::format("car({})", id);
}

std::string DrawPool(const std::vector<CarRandom>& pool) {
    std::vector<std::string> words;
    words.reserve(pool.size());
    for (const CarRandom& cars : pool) words.push_back(CarLetter(cars.type) + std::to_string(cars.count));
    return Join(words, " ");
}

std::string DrawFirstCars(const BoardData& contents) {
    std::vector<std::string> letters;
    // Each car gets its own letter, repeats included, because the order of the list matters.
    // Without a list the result is empty and DrawLevel leaves the line out.
    if (contents.tutorial && contents.tutorial->predefinedColors) {
        for (const int id : *contents.tutorial->predefinedColors) letters.push_back(CarLetter(id));
    }
    return Join(letters, " ");
}

std::string DrawGoals(const BoardData& contents, const IGameplayContentSettings& tables) {
    std::vector<std::string> goals;
    for (const TargetData& goal : contents.Targets()) {
        const std::string word(Vocabulary::WordFor(Vocabulary::kGoals, GoalTypeOf(goal.id, tables)));
        // The reader splits goals at commas and then at spaces, hence "kind amount" with the
        // amount written even when it is 1.
        goals.push_back(fmt::format("{} {}", word.empty() ? fmt::format("goal({})", goal.id) : word, goal.parameter));
    }
    return Join(goals, ", ");
}

template <class Item>
std::string DrawList(const std::optional<std::vector<Item>>& list) {
    // A missing list and an empty one look the same here: both give no line.
    return list ? fmt::format("{}", fmt::join(*list, " ")) : "";
}

// Fills only what belongs to the object. The barrier, the arrow and the ground come from the tile
// and stay as DescribeTile set them.
void DescribeField(const FieldModel& field, FieldData& cell) {
    const bool isAircraft = field.IsChopper() || field.IsSmallPlane() || field.IsBigPlane();
    FieldObjectData& object = cell.objectData;
    cell.type = field.FieldType();
    // The 1 is only a flag: DrawBlocker tests this id for being other than 0.
    cell.wagonCustomizationId = field.IsWagon() ? 1 : 0;
    object.objectId = isAircraft ? 0 : field.Id();
    object.target = field.HitPoints();
    object.color = field.Color();
    object.direction = field.Direction();
    object.stake = field.Stake();
    object.pole = field.Pole();
    object.tarpaulin = field.Tarpaulin();
    object.obstacle = field.ObstaclePoints();
    object.block = field.Block();
    // States are stored by name, and only those with a word in the vocabulary are collected, as
    // DrawCell could not draw others.
    for (const auto& [word, state] : Vocabulary::kStates) {
        if (field.HasState(state)) object.status.push_back(EnumName(state));
    }
}

FieldData DescribeTile(const TileModel& tile) {
    FieldData cell;
    cell.SetPosition(tile.Position());
    cell.arrow = tile.Arrow();
    cell.sign = tile.Sign();
    cell.stop = tile.Stop();
    cell.tileData = {tile.Id(), tile.Target(), tile.RunwayDirection()};
    cell.objectData.barrier = tile.Barrier();
    // A tile may have no model. The object part of the cell then keeps its defaults.
    if (tile.Model()) DescribeField(*tile.Model(), cell);
    return cell;
}

}  // namespace

std::string DrawLevel(const Board& level, const IGameplayContentSettings& tables) {
    // The contents must be loaded, as ParseLevelFile and ParseLevelText leave them.
    const BoardData& contents = *level.boardData;
    // An empty value means that the setting is absent. The garage lines show the regular lists
    // only, because the reader fills the easy ones from the same line.
    const std::pair<std::string_view, std::string> settings[] = {
        {"level", level.position != 0 ? std::to_string(level.position) : ""},
        {"name", level.name.value_or("")},
        {"moves", std::to_string(contents.moves)},
        {"goals", DrawGoals(contents, tables)},
        {"cars", DrawPool(contents.randomness.inPool)},
        {"start", DrawPool(contents.randomness.atStart)},
        {"next", DrawFirstCars(contents)},
        {"stars", fmt::format("{} {} {}", level.starPointsX, level.starPointsY, level.starPointsZ)},
        {"seeds", DrawList(level.regularSeeds)},
        {"easy seeds", DrawList(level.easySeeds)},
        {"garage taps", DrawList(level.regularBoostMoves)},
        {"garage boosters", DrawList(level.regularBoostPool)},
    };
    std::string drawing;
    for (const auto& [key, value] : settings) {
        if (!value.empty()) drawing += fmt::format("{}: {}\n", key, value);
    }
    // The model is built here just to learn the size of the grid.
    return drawing + "\n" + DrawCells(contents.fields, BoardModel(contents).Dimension(), tables);
}

std::string DrawBoard(const BoardControllerBase& board, const IGameplayContentSettings& tables) {
    std::vector<FieldData> cells;
    for (const auto& tile : board.Model().GameTiles()) {
        // Tiles that are not accessible get no cell and so appear as "_".
        if (tile->Accessible()) cells.push_back(DescribeTile(*tile));
    }
    return DrawCells(cells, board.Model().Dimension(), tables);
}

}  // namespace Jastrel::Gameplay
