#pragma once

#include "gameplay/setup/timed.h"

namespace Jastrel::Gameplay {

class IBoardViewBase;
struct BoardData;

/// Makes the rules of a board that has its fields, lock and clock; attaches the behaviours; applies the board seed.
void CreateLevelRules(Stage stage, IBoardViewBase& view, const BoardData& contents);

}  // namespace Jastrel::Gameplay
