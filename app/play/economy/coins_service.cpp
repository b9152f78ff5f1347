#include "app/play/economy/coins_service.h"

#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

CoinsService::CoinsService(IApplicationServices& services) : services_(services), lifetime_(services.Life()) {
    services.GameStateService().OnGameStateSet().Subscribe(lifetime_, [this] { onCoinsChanged_.Invoke(Coins()); });
}

int CoinsService::Coins() const {
    return services_.GameStateService().GameState().stats.coins;
}

void CoinsService::Consume(int cost) {
    SetCoinsAndSynchronize(Coins() - cost);
    onCoinsSpent_.Invoke(cost);
}

void CoinsService::SetCoinsAndSynchronize(int value) {
    services_.GameStateService().GameState().stats.coins = value;
    onCoinsChanged_.Invoke(value);
    services_.GameStateService().SaveAndSync();
}

}  // namespace Vantor
