/*
 * Defines the coin and life accessors here, since they need the car services interface that the
 * header does not include.
 */
#include "tests/journeys/losing/losing_game.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

int LosingGame::Coins() {
    return Services().Coins().Coins();
}

void LosingGame::SetCoins(int coins) {
    Services().Coins().SetCoinsAndSynchronize(coins);
}

ILifeService& LosingGame::Lifes() {
    return Services().LifeService();
}

}  // namespace Vantor
