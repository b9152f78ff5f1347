#pragma once

#include "app/contracts/startup/i_update_service.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {

/// A silent server costs several time-outs.
constexpr int kLoadingFrameLimit = 20'000;

/// Runs the start-up pipeline to its end, so that there are content and a player.
inline ICarServices& Load(RunningGame& game) {
    ICarServices& services = game.Services();
    const Lifetime listening;
    bool complete = false;
    services.UpdateService().OnComplete().Subscribe(listening, [&] { complete = true; });
    services.UpdateService().Load();
    game.WaitUntil([&] { return complete; }, "the end of loading", kLoadingFrameLimit);
    return services;
}

}  // namespace Vantor
