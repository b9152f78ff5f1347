/*
 * Gives the console the commands that open debug windows, and decides for each window whether a
 * call makes another or brings back the one there is. Spawn makes a fresh window at every call.
 * Toggle and the level filter command keep a Ref in SingleWindows, which lives in the process, and
 * look there first. Every window here comes from SpawnWindow, so it ends with the services it was
 * made for.
 */
#include "app/dev/board_seeds.h"
#include "app/dev/commands/commands.h"
#include "app/dev/dev_window.h"
#include "app/dev/fakers.h"
#include "app/dev/fps_panel.h"
#include "app/dev/level_filter.h"
#include "app/dev/settings_checker.h"
#include "app/foundation/contracts/i_restartable.h"

namespace Vantor {
namespace {

template <class Window>
void Spawn(CommandCall& call, std::string_view path) {
    ICarServices& services = call.WithState();
    SpawnWindow(services, path).Add<Window>()->Init(services);
}

// Made once, then shown and hidden. A restart takes the window with its services, and the next call makes it anew.
template <class View>
void Toggle(CommandCall& call, Ref<View>& view, std::string_view path) {
    // ActiveSelf is the window's own switch, so calls alternate: the first makes the window, the
    // second hides it, the third shows it as it was, without a second Init.
    if (view) return view->GetNode().SetActive(!view->GetNode().ActiveSelf());
    ICarServices& services = call.Services();
    view = SpawnWindow(services, path).Add<View>();
    // FpsPanel has no Init that takes services and sets itself up in OnAwake, so the call is
    // compiled only for views that have one.
    if constexpr (requires { view->Init(services); }) view->Init(services);
}

// The windows that there is one of, in the process, since a test runs several.
struct SingleWindows {
    Ref<BoardSeedDebugView> debugSeedViewInstance;
    Ref<LevelFilterWindow> levelFilterInstance;
    Ref<FpsPanel> fpsPanelInstance;
};

// The first command to ask creates the record. The reference leads to the process's own copy, so a
// Ref that a command stores there is found by the next one.
SingleWindows& Singles(const CommandCall& call) {
    AppProcess& process = call.Services().Process();
    SingleWindows* windows = process.Find<SingleWindows>();
    return windows != nullptr ? *windows : process.Create<SingleWindows>();
}

}  // namespace

std::vector<TerminalCommand> WindowCommands() {
    return {
        {"spawnPaymentFaker", 0, TerminalCommand::kAny, "spawns the payment faker as a new scene object",
         [](CommandCall& call) { Spawn<PaymentFakerWindow>(call, "PurchaseFaker"); }},
        {"spawnLocationFaker", 0, TerminalCommand::kAny, "spawns the location faker as a new scene object",
         [](CommandCall& call) { Spawn<LocationFaker>(call, "LocationFaker"); }},
        {"spawnLevelFilter", 0, TerminalCommand::kAny, "Spawns level filter UI that allows to filter levels.",
         [](CommandCall& call) {
             // A second spawn shows the one window again, as it was left.
             Ref<LevelFilterWindow>& window = Singles(call).levelFilterInstance;
             // Leaving here skips building another LevelFilter, whose constructor loads every
             // board.
             if (window) return window->GetNode().SetActive(true);
             ICarServices& services = call.WithState();
             window = SpawnWindow(services, "LevelFilterTool/LevelFilter").Add<LevelFilterWindow>();
             window->Init(services);
         }},
        {"spawnRestartButton", 0, TerminalCommand::kAny, "Spawns restart button prefab",
         [](CommandCall& call) {
             // RestartButtonView takes only the restart service, which is why Spawn does not fit;
             // each call adds one more button.
             ICarServices& services = call.Services();
             SpawnWindow(services, "Prefabs/Debug/RestartButton/RestartButtonView")
                 .Add<RestartButtonView>()
                 ->Init(services.RestartService());
         }},
        {"spawnSettingsChecker", 0, TerminalCommand::kAny,
         "Spawns settings checker UI that allows to debug spreadsheet and kestrel rage settings",
         [](CommandCall& call) { Spawn<SettingsCheckerWindow>(call, "SettingsChecker"); }},
        {"checkSeeds", 0, TerminalCommand::kAny, "Checks every board seed of the default settings and of each A/B test",
         [](CommandCall& call) { CheckSeeds(call.Services()); }},
        {"showDebugSeedView", 0, TerminalCommand::kAny, "Toggles visibility of boards seed debug view",
         [](CommandCall& call) { Toggle(call, Singles(call).debugSeedViewInstance, "Prefabs/Debug/BoardSeedView"); }},
        {"showFpsPanel", 0, 0, "Shows or hides the frame rate, its limit and its graph",
         [](CommandCall& call) { Toggle(call, Singles(call).fpsPanelInstance, "DevTools/FpsPanel"); }},
    };
}

}  // namespace Vantor
