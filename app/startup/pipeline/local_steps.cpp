/*
 * Runs the framework's initialization pipeline unless it has already finished, and loads the game
 * state, saving it once it is set.
 */
#include "app/startup/pipeline/local_steps.h"

#include "app/framework/core/z_initialization_pipeline.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

Task<> InitializeZebPackagesPromise::Run() {
    ZInitializationPipeline& pipeline = services_.Framework().InitializationPipeline();
    if (pipeline.IsFullyInitialized()) co_return;
    pipeline.RunPipeline();
    co_await NextTime(Life(), pipeline.OnInitializationFinished());
}

Task<> SynchronizeGameStatePromise::Run() {
    IGameStateService& states = services_.GameStateService();
    // The wait is created before `Load`, so a state that is set during the load still ends it.
    const Task<> installed = NextTime(Life(), states.OnGameStateSet());
    states.Load();
    co_await installed;
    states.Save();
}

}  // namespace Vantor
