/*
 * Wires the shop's services to the rest of the game. Two functions only gather the bundle of peers
 * that a service needs, while the other two also create services in the container. Entries taken
 * through an accessor are fetched while the bundle is built, so those services must be obtainable
 * by then. `Late` entries are given the container and a type instead.
 */
#include "app/shop/creation.h"

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/game_config.h"
#include "app/shop/currency_service.h"
#include "app/shop/spending_services.h"
#include "app/shop/spin_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

// Designated initializers must follow the order in which the struct declares its members, so a new
// peer goes in at the same position in both places.
PurchasePeers PurchasePeersOf(const ICarServices& services) {
    return {.process = services.Process(),
            .update = services.UpdateService(),
            .settings = services.SettingsService(),
            .prefs = services.PlayerPrefs(),
            .app = Late<IApplication>(services),
            .state = Late<IGameStateService>(services),
            .payer = Late<IPayerStatsService>(services),
            .attribution = Late<IAppsFlyerService>(services),
            .analytics = Late<IAnalyticsService>(services),
            .coins = Late<ICoinsService>(services),
            .rewards = Late<IRewardService>(services),
            .store = Late<IStoreService>(services)};
}

// `AdsService` uses the process, settings, state and levels in its constructor, so these have to
// be direct entries. Play, coins, lives and analytics are reached through `->` when a reward is
// granted, long after the bundle is filled.
AdsPeers AdsPeersOf(const ICarServices& services) {
    return {.process = services.Process(),
            .settings = services.SettingsService(),
            .state = services.GameStateService(),
            .time = services.TimeService(),
            .audio = services.AudioService(),
            .country = services.CountryDetectionService(),
            .prefs = services.PlayerPrefs(),
            .levels = services.LevelService(),
            .play = Late<IPlayService>(services),
            .appState = Late<AppStateService>(services),
            .app = Late<IApplication>(services),
            .payer = Late<IPayerStatsService>(services),
            .purchases = Late<IPurchaseService>(services),
            .attribution = Late<IAppsFlyerService>(services),
            .coins = Late<ICoinsService>(services),
            .lives = Late<ILifeService>(services),
            .analytics = Late<IAnalyticsService>(services)};
}

// Registers the service under `ISpinService` but returns the concrete class, so the caller can
// reach more than the contract offers. The settings, state, prefs and rewards go into the nested
// `wheel` bundle and not beside the other peers.
SpinService& CreateSpinService(ICarServices& services) {
    return services.Create<ISpinService, SpinService>(
        services.Life(), services.Platform().Random(),
        SpinService::Peers{.entrance = services.EntranceRegisterActionsService(),
                           .continues = services.ContinuesPlayService(),
                           .unlocks = services.UnlockService(),
                           .time = services.TimeService(),
                           .wheel = {.settings = services.SettingsService(),
                                     .state = services.GameStateService(),
                                     .prefs = services.PlayerPrefs(),
                                     .rewards = services.RewardService()},
                           .coins = Late<ICoinsService>(services),
                           .ads = Late<IAdsService>(services),
                           .analytics = Late<IAnalyticsService>(services)});
}

// The order of the two calls matters: the payment history takes `Currency()` as a direct peer, so
// the currency service has to be created first.
void CreateCurrencyServices(ICarServices& services) {
    services.Create<ICurrencyService, CurrencyService>(services.Life(), services.GameConfig().currencyUrl,
                                                       services.App(), services.Rx(), services.WwwService(),
                                                       services.PlayerPrefs(), services.Resources());
    // None of these peers is `Late`, so the purchase service too must be obtainable before this
    // function is called. The service is created under its own class, with no separate contract
    // type.
    services.Create<PaymentHistoryService>(services.Life(),
                                           PaymentHistoryService::Peers{.state = services.GameStateService(),
                                                                        .purchases = services.Purchase(),
                                                                        .currency = services.Currency(),
                                                                        .time = services.TimeService()});
}

}  // namespace Vantor
