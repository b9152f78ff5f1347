/*
 * Reads and writes the coin balance straight in the game state, and announces it anew whenever a
 * state is set, since the balance may then differ without any coin being spent.
 */
#include "app/play/economy/coins_service.h"

#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

CoinsService::CoinsService(LifetimeRef life, IGameStateService& states) : states_(states), lifetime_(life) {
    states.OnGameStateSet().Subscribe(lifetime_, [this] { onCoinsChanged_.Invoke(Coins()); });
}

int CoinsService::Coins() const {
    return states_.GameState().stats.coins;
}

void CoinsService::Consume(int cost) {
    SetCoinsAndSynchronize(Coins() - cost);
    // Comes after the change event and the save, so a listener here already reads the reduced
    // balance.
    onCoinsSpent_.Invoke(cost);
}

void CoinsService::SetCoinsAndSynchronize(int value) {
    states_.GameState().stats.coins = value;
    onCoinsChanged_.Invoke(value);
    states_.SaveAndSync();
}

}  // namespace Vantor
