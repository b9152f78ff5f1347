#pragma once

#include "tools/levels/play/trials.h"

namespace Levels {

/// Chooses the moves, the seeds and the stars that bring the level nearest to its intended rate, and drops its
/// solutions. Throws, saying why, for a design that no choice makes playable.
void Tune(const TrialRunner& runner, LevelRecord& record);

/// Stores the best win found for each seed. Throws when a seed has none with three stars.
void Solve(const TrialRunner& runner, LevelRecord& record);

}  // namespace Levels
