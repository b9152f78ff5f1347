#pragma once

#include <functional>

#include "gameplay/level/board_tutorial.h"

namespace Jastrel::Gameplay {

class HeadlessPlayer;
class ColorController;

/// Makes the tutorial's cars the next to come. One that lists none leaves the supply alone.
void OverridePredefinedColors(ColorController& supply, const BoardTutorial& tutorial);

/// Does on a fresh game what a built-in tutorial makes the player do, and reports each tap once it has been played.
/// The game's settings need `isBoostTutorial`, so that the boosters cost a move.
/// Throws `LevelError` where the board does not fit: on a screen, the player would be stuck or misled there.
void PlayTutorialScript(HeadlessPlayer& player, const BoardTutorial& tutorial, const std::function<void(Point)>& onTap);

}  // namespace Jastrel::Gameplay
