#pragma once

#include "app/foundation/contracts/i_car_controller.h"
#include "app/startup/contracts/i_update_service.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {

/// A silent server costs several time-outs.
constexpr int kLoadingFrameLimit = 20'000;
constexpr char kConsentButton[] = "PopupCanvas/PrimaryButton";

/// Waits behind the splash as a player does, and consents if asked. It ends at the first screen, or at a forced update.
inline ICarServices& Load(RunningGame& game) {
    ICarServices& services = game.Services();
    const auto ended = [&] {
        return !services.Controller().IsSplashScreenActive() || game.IsShown("ForceUpdatePopup");
    };
    game.WaitUntil([&] { return ended() || game.IsShown(kConsentButton); }, "the end of loading", kLoadingFrameLimit);
    if (game.IsShown(kConsentButton)) game.Tap(kConsentButton);
    game.WaitUntil(ended, "the first screen");
    return services;
}

/// Runs the pipeline once more, as a sign-in does.
inline void Reload(RunningGame& game) {
    IUpdateService& update = game.Services().UpdateService();
    const Lifetime listening;
    bool complete = false;
    update.OnComplete().Subscribe(listening, [&] { complete = true; });
    update.Load();
    game.WaitUntil([&] { return complete; }, "the end of loading", kLoadingFrameLimit);
}

}  // namespace Vantor
