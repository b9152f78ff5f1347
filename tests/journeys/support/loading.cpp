/*
 * Takes a started game through loading to its first screen, answering the consent question on the
 * way, or runs the update pipeline again and waits for it to complete.
 */
#include "tests/journeys/support/loading.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

ICarServices& Load(RunningGame& game) {
    ICarServices& services = game.Services();
    const auto ended = [&] {
        return !services.Controller().IsSplashScreenActive() || game.IsShown("ForceUpdatePopup");
    };
    game.WaitUntil([&] { return ended() || game.IsShown(kConsentButton); }, "the end of loading", kLoadingFrameLimit);
    if (game.IsShown(kConsentButton)) game.Tap(kConsentButton);
    // With no consent question the first wait ended on `ended`, so this one holds already.
    game.WaitUntil(ended, "the first screen");
    return services;
}

void Reload(RunningGame& game) {
    IUpdateService& update = game.Services().UpdateService();
    const Lifetime listening;
    bool complete = false;
    // Subscribed before Load(), so that a completion raised within that very call counts too.
    update.OnComplete().Subscribe(listening, [&] { complete = true; });
    update.Load();
    game.WaitUntil([&] { return complete; }, "the end of loading", kLoadingFrameLimit);
}

}  // namespace Vantor
