/*
 * Turns the text typed in the level popups into board data, and board data back into what the
 * popups show. Input is collected in local lists and moved into the level only after all of it has
 * been read. Changing goals takes two calls: `SaveObjectives` reports the ids that went, and
 * `ClearTargets` then takes those ids off the cells.
 */
#include "app/editor/level_edits.h"

#include <algorithm>

#include <fmt/format.h>

#include "shared/text.h"

namespace Vantor::Editor {

std::optional<int> ReadCount(std::string_view text) {
    return Trim(text).empty() ? std::optional(0) : ParseInt(text);
}

SavedObjectives SaveObjectives(BoardData& board, const std::vector<GoalInput>& goals, std::string_view moves) {
    constexpr char kNotNumbers[] = "Moves and goal counts must be whole numbers: nothing was changed";
    // Moves go straight to `ParseInt`, without the rule of `ReadCount` that an empty text means 0.
    const std::optional<int> moveCount = ParseInt(moves);
    if (!moveCount) return {.refusal = kNotNumbers};
    std::vector<TargetData> targets;
    for (const GoalInput& goal : goals) {
        const std::optional<int> count = ReadCount(goal.count);
        if (!count) return {.refusal = kNotNumbers};
        if (*count < 1) return {.refusal = "Each goal needs a count of at least 1: nothing was changed"};
        // Rows beyond the limit are still checked but not kept: of counts 5, 3 and 2 the first two
        // stay, while a third count of 0 refuses the whole edit.
        if (targets.size() < kMaxGoals) targets.push_back({{goal.targetId}, *count});
    }

    SavedObjectives saved;
    std::vector<int>& removed = saved.removed;
    // Must run before `SetTargets` replaces the old list and empties `targets`. A goal that only
    // changed its count is not reported as removed.
    for (const TargetData& old : board.Targets()) {
        const bool kept = std::any_of(targets.begin(), targets.end(), [&](const auto& t) { return t.id == old.id; });
        if (!kept) removed.push_back(old.id);
    }
    board.SetTargets(std::move(targets));
    board.moves = *moveCount;
    return saved;
}

void ClearTargets(EditedBoard& board, const std::vector<int>& removedIds) {
    const auto removed = [&](int id) {
        return std::find(removedIds.begin(), removedIds.end(), id) != removedIds.end();
    };
    for (const Cell& cell : board.fields) {
        if (removed(cell->objectData.objectId)) {
            cell->objectData.target = 0;
            // Cells of other types keep their type and object id and lose only the count.
            if (cell->IsTypeOf(FieldType::Target) || cell->IsTypeOf(FieldType::Plow)) {
                cell->type = FieldType::Empty;
                cell->objectData.objectId = 0;
            }
        }
        if (removed(cell->tileData.objectId)) {
            cell->tileData.target = 0;
            cell->tileData.objectId = 0;
        }
    }
}

bool SaveCarPools(CarRandomness& randomness, const std::vector<PoolInput>& rows) {
    std::vector<CarRandom> inPool;
    std::vector<CarRandom> atStart;
    for (const PoolInput& row : rows) {
        const std::optional<int> pool = ReadCount(row.inPool);
        const std::optional<int> start = ReadCount(row.atStart);
        if (!pool || !start) return false;
        // A negative count is a valid number but makes no entry, just like 0.
        if (*pool > 0) inPool.push_back({.type = row.carId, .count = *pool});
        if (*start > 0) atStart.push_back({.type = row.carId, .count = *start});
    }
    randomness.inPool = std::move(inPool);
    randomness.atStart = std::move(atStart);
    return true;
}

int PoolCount(const std::vector<CarRandom>& pool, int carId) {
    // Searched from the back: entries of 2 and then 5 for the same car give 5.
    const auto last =
        std::find_if(pool.rbegin(), pool.rend(), [&](const CarRandom& entry) { return entry.type == carId; });
    return last != pool.rend() ? last->count : 0;
}

BoardTutorial CopyTutorial(const std::optional<BoardTutorial>& tutorial) {
    BoardTutorial copy = tutorial.value_or(BoardTutorial{});
    // Both lists are made present, so the popup can edit them without checking; lists that already
    // exist are kept.
    if (!copy.helperSteps) copy.helperSteps.emplace();
    if (!copy.predefinedColors) copy.predefinedColors.emplace();
    return copy;
}

std::vector<std::string> HelperStepPlaces(const std::vector<Cell>& fields) {
    std::vector<std::string> places;
    for (const Cell& cell : fields) {
        if (cell->arrow != Direction::NONE) places.push_back(fmt::format("{}_{}", cell->X(), cell->Y()));
    }
    // Text order is not number order: "10_1" comes before "2_1".
    std::sort(places.begin(), places.end());
    return places;
}

}  // namespace Vantor::Editor
