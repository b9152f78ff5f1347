/*
 * Adds the console command that opens a view of the loading times the process has measured so far.
 */
#include "app/dev/console/commands.h"
#include "app/dev/time_measurement_view.h"
#include "engine/runtime/runtime.h"

namespace Vantor {
namespace {

void SpawnLoadingTimeView(CommandCall& call) {
    const ICarServices& services = call.Services();
    const auto view =
        services.GetRuntime().Templates().Instantiate("LoadingTimeMeasurementView").Add<TimeMeasurementView>();
    // Header and data go in before RefreshView, so that the refresh has both to work with.
    view->SetHeaderText("Loading time data");
    view->SetData(services.Process().Measurements().GetMeasurements());
    view->RefreshView();
}

}  // namespace

std::vector<TerminalCommand> DiagnosticCommands() {
    return {
        {"spawnLoadingTimeView", 0, TerminalCommand::kAny, "Spawns loading time summary view", SpawnLoadingTimeView}};
}

}  // namespace Vantor
