#pragma once

#include <vector>

#include "app/dev/terminal.h"

namespace Vantor {

/// Lives, coins, boosters, the save and the language.
std::vector<TerminalCommand> PlayerCommands();
/// The level that is being played.
std::vector<TerminalCommand> LevelCommands();
/// The player's place on the map, starting levels, and the check of the boards.
std::vector<TerminalCommand> MapCommands();
/// How the simulated store and ad network answer.
std::vector<TerminalCommand> StoreCommands();
/// Views of what the game measures.
std::vector<TerminalCommand> DiagnosticCommands();
/// The debug windows: fakers, the level filter, seeds, the settings checker and the frame rate.
std::vector<TerminalCommand> WindowCommands();
std::vector<TerminalCommand> FeatureCommands();  ///< live ops, leagues, environments, views and ads

}  // namespace Vantor
