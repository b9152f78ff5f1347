/*
 * Creates the settings, game state and board services and subscribes them to the peers they must
 * follow. Each function registers its services through Create and then connects events, with a
 * lifetime that bounds the subscription. The handlers mostly look their peers up when an event
 * arrives, not when they are connected.
 */
#include "app/root/state_services.h"

#include "app/foundation/popup_order_service.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"
#include "app/game/contracts/i_game.h"
#include "app/play/contracts/i_play_service.h"
#include "app/shop/contracts/i_currency_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/model/purchase_info.h"
#include "app/state/creation.h"
#include "app/state/game_state/framework_cloud_profile.h"
#include "app/state/game_state/game_state_service.h"
#include "app/state/game_state/items.h"
#include "app/state/game_state/zeb_game_state_provider.h"
#include "app/state/settings_service.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

void CreateSettingsService(ICarServices& services) {
    services.Create<ISettingsService, SettingsService>(SettingsService::Peers(services))
        .OnSettingsSet()
        .Subscribe(services.Life(), [&services] {
            services.PopupOrderService().UpdateOrderList(services.SettingsService().GetParameters().popupsOrder);
        });
}

// The order follows the constructors: the provider takes the profile, the state takes the
// provider, and the items take the state.
void CreateGameStateService(ICarServices& services) {
    auto& profile = services.Create<ICloudProfile, FrameworkCloudProfile>(services.Life(), services.Framework(),
                                                                          services.GameConfig());
    auto& cloud = services.Create<IZEBGameStateProvider, ZEBGameStateProvider>(
        services.Life(), services.Platform().Files(), services.Process().Clock(), profile);
    auto& state =
        services.Create<IGameStateService, GameStateService>(services.Life(), GameStatePeersOf(services), cloud);
    services.Create<IItems, Items>(services.TimeService(), state);

    state.OnCloudUserLoaded().Subscribe(state.Life(), [&services](const std::string& userId) {
        // The batch goes out before the user id is reset, so events gathered until then are not
        // held over into the new user's analytics.
        services.Framework().AnalyticsVDA().ForceSendBatchedEvents();
        services.Framework().AnalyticsVDA().ResetUserIdAndReInit(userId);
    });
    services.Purchase().OnPurchaseCompleted().Subscribe(state.Life(), [&](const PurchaseInfo& purchase) {
        // A purchase that completes before there is a game state is left out of the estimate.
        if (!state.HasGameState()) return;
        // Converted to US cents, so that purchases in different currencies share one scale.
        state.UpdateExpectedNextPurchase(
            Money(services.Currency().ConvertToUsdCents(purchase.price, purchase.currency)));
    });
}

void CreateBoardService(ICarServices& services) {
    auto& boards = services.Create<IBoardService, BoardService>(services.Life(), BoardPeersOf(services));
    // The play service is optional: without one, the board service is still created but hears of
    // no started games.
    if (auto* play = services.Find<IPlayService>()) {
        play->OnStart().Subscribe(services.Life(), [&boards](IGame& game) { boards.GameStarted(game.Board()); });
    }
}

}  // namespace Vantor
