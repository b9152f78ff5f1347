/*
 * Builds the bundle of peers from the service container: some are fetched on the spot, the rest
 * are Late handles that take the container itself and name the wanted type.
 */
#include "app/game/creation.h"

#include "app/common/contracts/i_application_services.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

GamePeers GamePeersOf(const IApplicationServices& services) {
    // Designated initialisers must follow the order in which GamePeers declares its fields.
    // Entries without Late call their getter here, so those services must be obtainable by now.
    return {.lifetime = services.Life(),
            .runtime = services.GetRuntime(),
            .random = services.Platform().Random(),
            .rx = services.Rx(),
            .time = services.TimeService(),
            .events = services.EventService(),
            .settings = services.SettingsService(),
            .state = services.GameStateService(),
            .prefabs = services.PrefabService(),
            .sprites = services.SpriteFactoryService(),
            .curves = services.AnimationCurveService(),
            .boardViews = Late<IBoardViewFactory>(services),
            .effects = Late<ICarAnimationService>(services),
            .boardsData = Late<IBoardsDataService>(services),
            .unlocks = Late<IUnlockService>(services),
            .boosts = Late<IBoostService>(services),
            .configs = Late<ZConfigsService>(services),
            .funnel = Late<IFunnelService>(services)};
}

}  // namespace Vantor
