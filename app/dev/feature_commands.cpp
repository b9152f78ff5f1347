/*
 * Joins the live-op, league, environment and view command tables into one, in that order, for a
 * single registration.
 */
#include "app/dev/feature_commands.h"

#include "app/dev/commands.h"

namespace Vantor {

std::vector<TerminalCommand> FeatureCommands() {
    std::vector<TerminalCommand> all;
    for (const auto& part : {LiveOpCommands(), LeagueCommands(), EnvironmentCommands(), ViewCommands()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace Vantor
