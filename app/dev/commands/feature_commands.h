#pragma once

#include <vector>

#include "app/dev/terminal.h"

namespace Vantor {

/// Spawning, advancing and resetting the live-op events.
std::vector<TerminalCommand> LiveOpCommands();
/// The two leagues: their seasons, the player's score, and made-up rivals.
std::vector<TerminalCommand> LeagueCommands();
/// Content environments, the A/B test, the remote configuration and the connection.
std::vector<TerminalCommand> EnvironmentCommands();
/// Crashes, memory, the screen, the frame rate, popups and ads.
std::vector<TerminalCommand> ViewCommands();

}  // namespace Vantor
