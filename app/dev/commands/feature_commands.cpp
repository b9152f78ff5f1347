/*
 * Joins the four topic tables into one list, in the order live ops, leagues, environments, views.
 */
#include "app/dev/commands/feature_commands.h"

#include "app/dev/commands/commands.h"

namespace Vantor {

std::vector<TerminalCommand> FeatureCommands() {
    std::vector<TerminalCommand> all;
    for (const auto& part : {LiveOpCommands(), LeagueCommands(), EnvironmentCommands(), ViewCommands()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace Vantor
