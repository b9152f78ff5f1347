#pragma once

#include "app/state/model/game_state.h"

namespace Vantor::GameStateMerger {

/// A cloud copy that names no user belongs to whoever finds it.
bool IsSameUser(const GameState& cloud, const GameState& local);

/// Gives `dest` the better score of each level, and the counters and boosters of whichever was saved later.
void Merge(const GameState& source, GameState& dest);

}  // namespace Vantor::GameStateMerger
