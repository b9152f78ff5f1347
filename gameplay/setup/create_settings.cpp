#include "gameplay/setup/create_settings.h"

#include <fmt/format.h>

#include "gameplay/field/board_model.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/setup/headless_player.h"
#include "gameplay/setup/level_error.h"
#include "shared/list.h"
#include "shared/storage/json_types.h"

namespace Jastrel::Gameplay {
namespace {

// Levels are downloaded, and these amounts become the lengths of lists.
constexpr int kMaxAmount = 9999;

void CheckAmount(const Board& level, std::string_view what, int amount, int least = 0) {
    if (amount < least || amount > kMaxAmount) {
        throw LevelError(level, fmt::format("{} is {}, but goes from {} to {}", what, amount, least, kMaxAmount));
    }
}

void CheckPools(const Board& level) {
    const CarRandomness& cars = level.boardData->randomness;
    for (const auto* pool : {&cars.inPool, &cars.atStart}) {
        for (const CarRandom& entry : *pool) {
            if (!GameplayPrefabUtils::Car(entry.type)) {
                throw LevelError(level, fmt::format("a car pool names the unknown car {}", entry.type));
            }
            CheckAmount(level, "a count of cars", entry.count);
        }
    }
    for (const auto* pool : {&level.easyBoostPool, &level.regularBoostPool}) {
        if (!*pool) continue;
        for (const int count : **pool) CheckAmount(level, "a count of boosters", count);
    }
}

// The star bar divides by the stretches between them.
void CheckStars(const Board& level) {
    const auto [x, y, z] = level.StarPoints();
    if (x < 0 || x > y || y > z) {
        throw LevelError(level, fmt::format("the stars need {}, {} and {} points, which do not rise from 0", x, y, z));
    }
}

}  // namespace

GameTarget CreateTargetSettings(const Target& row, int parameter) {
    return {.type = row.type,
            .view = {row.Sprite(), row.asset, row.groundAsset, row.completeSfx, row.FirstFrameSprite()},
            .lockits = {row.ruleLockit, row.wonLockit, row.lostLockit},
            .zazId = row.zazId,
            .parameter = parameter};
}

GameSettings CreateGameSettings(const Board& level, const IGameplayContentSettings& tables, GameSeedsModel seeds) {
    if (!level.boardData) throw LevelError(level, "its contents are not loaded");
    CheckPools(level);
    CheckStars(level);
    CheckAmount(level, "the number of moves", level.boardData->moves);

    GameSettings settings{.seeds = std::move(seeds),
                          .blockers = tables.GetBlockers(),
                          .scores = tables.GetScores(),
                          .moves = level.boardData->moves};
    for (const TargetData& goal : level.boardData->Targets()) {
        const Target* row = tables.FindTarget(goal.id);
        if (!row) throw LevelError(level, fmt::format("the goal id {} is unknown", goal.id));
        if (settings.targets.ContainsKey(goal.id)) {
            throw LevelError(level, fmt::format("the goal id {} is listed twice", goal.id));
        }
        // A goal of 0 would be met before the first move. The empty board and the train count to 1 whatever their
        // amount says, and are written with 1 all the same.
        CheckAmount(level, "a goal's amount", goal.parameter, 1);
        settings.targets.Add(goal.id, CreateTargetSettings(*row, goal.parameter));
    }
    return settings;
}

void CheckLevel(const Board& level, const IGameplayContentSettings& tables) {
    const GameSettings settings = CreateGameSettings(level, tables, {});
    const std::vector<FieldData>& cells = level.boardData->fields;
    if (cells.empty()) throw LevelError(level, "the board has no cells");
    // Without a cell between the arrows a car has nowhere to go, and no goal can be met.
    if (List::All(cells, [](const FieldData& cell) { return cell.arrow != Direction::NONE; })) {
        throw LevelError(level, "the board has no cell for a car, only entry arrows");
    }
    // The empty board is met whenever no car stands on it, so a board that starts without cars would be won by the
    // first car that drives through.
    const bool emptyBoardGoal =
        List::Any(settings.targets.Ordered(), [](const auto& goal) { return goal.value.type == TargetType::Empty; });
    if (emptyBoardGoal && !List::Any(cells, [](const FieldData& cell) { return cell.IsTypeOf(FieldType::Car); })) {
        throw LevelError(level, "its goal is an empty board, but no car stands on the board at the start");
    }
    BlameLevel(level, [&] { BoardModel{*level.boardData}; });
}

void CheckStoredLevel(int id, std::string_view text, const IGameplayContentSettings& tables) {
    Board level;
    level.id = id;
    const JsonDocument document = BlameLevel(level, [&] { return JsonDocument::Parse(text, "data"); });
    BlameLevel(level, [&] { JSON::RequireOwnTypes<BoardData>(document.Root()); });
    level.boardData = std::make_shared<BoardData>(BlameLevel(level, [&] { return BoardData::Read(document.Root()); }));
    if (level.boardData->id != id) {
        throw LevelError(level, fmt::format("its contents are those of board {}", level.boardData->id));
    }
    // The game upgrades older contents as it reads them, which a check here does not, and shows none of a format that
    // it does not know: what is stored is what the editor writes.
    if (level.boardData->conversion != kLatestConversion) {
        throw LevelError(level, fmt::format("its contents are of format {}, but only format {} is stored",
                                            level.boardData->conversion, kLatestConversion));
    }
    // Reading takes the first two parts of a position and drops the rest, so "1_1_1" would be played as 1_1.
    for (const FieldData& cell : level.boardData->fields) {
        const Point at = BlameLevel(level, [&] { return cell.Position(); });
        if (cell.PositionString() != fmt::format("{}_{}", at.x, at.y)) {
            throw LevelError(level, fmt::format("Cell \"{}\": a position is written x_y", *cell.PositionString()));
        }
    }
    // With an empty pool the rules draw cars of every colour, which does for a test; a level that players get names its
    // own.
    if (List::Sum(level.boardData->randomness.inPool, [](const CarRandom& entry) { return entry.count; }) == 0) {
        throw LevelError(level, "the queue's car pool holds no car");
    }
    CheckLevel(level, tables);
    CheckLevelStarts(level, tables);
}

}  // namespace Jastrel::Gameplay
