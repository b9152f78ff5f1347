#pragma once

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_car_controller.h"
#include "app/startup/contracts/i_update_service.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {

/// A silent server costs several time-outs.
constexpr int kLoadingFrameLimit = 20'000;
constexpr char kConsentButton[] = "PopupCanvas/PrimaryButton";

/// Waits behind the splash as a player does, and consents if asked. It ends at the first screen, or at a forced update.
ICarServices& Load(RunningGame& game);
/// Runs the pipeline once more, as a sign-in does.
void Reload(RunningGame& game);

}  // namespace Vantor
