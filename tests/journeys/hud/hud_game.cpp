/*
 * Fetches the HUD from the view service on every call.
 */
#include "tests/journeys/hud/hud_game.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

IGameHud& HudGame::Hud() {
    return Services().ViewService().Hud();
}

}  // namespace Vantor
