#pragma once

#include <functional>

#include "gameplay/level/board_tutorial.h"

namespace Jastrel::Gameplay {

class HeadlessPlayer;
class ColorController;

/// Makes the tutorial's cars the next to come. One that lists none leaves the supply alone.
void OverridePredefinedColors(ColorController& supply, const BoardTutorial& tutorial);

/// `All` throws where the board does not fit the tutorial. `None` follows the hand and the booster buttons whatever
/// the board holds, as a player does where something else came first, such as a reward's booster ahead of its cars.
enum class ScriptChecks { All, None };

/// Does on a fresh game what a built-in tutorial makes the player do, and reports each tap once it has been played.
/// The tutorial's cars must have been put in place first, when the level started.
/// The game's settings need `isBoostTutorial`, so that the boosters cost a move.
/// Throws `LevelError` where the board does not fit: on a screen, the player would be stuck or misled there.
void PlayTutorialScript(HeadlessPlayer& player, const BoardTutorial& tutorial, const std::function<void(Point)>& onTap,
                        ScriptChecks checks = ScriptChecks::All);

}  // namespace Jastrel::Gameplay
