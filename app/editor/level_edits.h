#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/editor/edited_board.h"

// What the popups write into the level besides its cells: goals and moves, car pools, the tutorial. Each reads all of
// its text first and writes nothing when any of it is not a number.
namespace Vantor::Editor {

/// A level has at most this many goals.
constexpr std::size_t kMaxGoals = 2;

/// A ticked goal row: its target and the count typed for it.
struct GoalInput {
    int targetId = 0;
    std::string count;
};

/// A count typed for a goal or a pool: empty is 0, anything else must be an integer.
std::optional<int> ReadCount(std::string_view text);

/// What `SaveObjectives` did: the ids of the goals that went, or why it changed nothing.
struct SavedObjectives {
    std::vector<int> removed;
    std::string refusal;

    explicit operator bool() const { return refusal.empty(); }
};

/// Replaces the goals, in the order given, and the moves. The goals that went are those whose objects `ClearTargets`
/// takes off the board. Nothing changes when a text is not a number, or a goal's count is below 1: such a goal would be
/// met before the first move.
SavedObjectives SaveObjectives(BoardData& board, const std::vector<GoalInput>& goals, std::string_view moves);

/// Takes the removed goals off the cells: their objects lose their count, goal and plow cells become empty, and
/// ground goals of those ids go.
void ClearTargets(EditedBoard& board, const std::vector<int>& removedIds);

/// One row per standard car, in the cars' order: the counts typed for the pool and for the start.
struct PoolInput {
    int carId = 0;
    std::string inPool;
    std::string atStart;
};

/// Writes both pools, one entry per car whose count is above 0; false, and no change, when a count is no number.
bool SaveCarPools(CarRandomness& randomness, const std::vector<PoolInput>& rows);

/// The count a pool row shows for a car: that of its last entry, or 0.
int PoolCount(const std::vector<CarRandom>& pool, int carId);

/// The tutorial that the popup edits: a copy of the level's whole tutorial, or a new one.
BoardTutorial CopyTutorial(const std::optional<BoardTutorial>& tutorial);

/// The cells with an entry arrow, as "x_y", in text order: the places a tutorial's hand may point at.
std::vector<std::string> HelperStepPlaces(const std::vector<Cell>& fields);

}  // namespace Vantor::Editor
