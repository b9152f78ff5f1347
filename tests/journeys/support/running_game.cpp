/*
 * Gets the views and the application services through Services(), so a call may run frames until
 * they exist.
 */
#include "tests/journeys/support/running_game.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

ICarViews& RunningGame::Views() {
    return Services().Views();
}

IApplicationServices& RunningGame::ApplicationServices() {
    return Services();
}

}  // namespace Vantor
