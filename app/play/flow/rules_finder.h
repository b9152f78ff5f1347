#pragma once

#include <string>

#include "app/common/contracts/primitives.h"
#include "gameplay/field/board_model.h"

namespace Vantor::RulesFinder {

/// The blockers, special objects and car states on a board, each once, in the order of their first cells (column by
/// column): "Smog/Stake[Red]/SleepState".
std::string GetBoardRules(const BoardModel& board);

}  // namespace Vantor::RulesFinder
