#pragma once

#include "gameplay/level/board_data.h"
#include "gameplay/rules/board_controller_base.h"
#include "tools/levels/check/problems.h"

namespace Levels {

/// The cells, tracks, landing places and goal amounts of a level, as `board` has just been built from `contents`.
void CheckBoard(const Jastrel::Gameplay::BoardControllerBase& board, const Jastrel::Gameplay::BoardData& contents,
                Problems& problems);

}  // namespace Levels
