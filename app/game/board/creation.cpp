/*
 * Gathers from the application's services what board views need, passing the sounds and effects as
 * late references that are looked up when used.
 */
#include "app/game/board/creation.h"

#include "app/common/contracts/i_application_services.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

BoardViewFactory::Peers BoardViewPeersOf(const IApplicationServices& services) {
    // Designated initialisers must follow the order in which `BoardViewPeers` declares its
    // members.
    return {.lifetime = services.Life(),
            .scene = services.GetScene(),
            .random = services.Platform().Random(),
            .rx = services.Rx(),
            .prefabs = services.PrefabService(),
            .sprites = services.SpriteFactoryService(),
            .curves = services.AnimationCurveService(),
            .tweens = services.TweenService(),
            .backgrounds = services.RendererBackground(),
            .audio = Late<AudioService>(services),
            .effects = Late<ICarAnimationService>(services)};
}

}  // namespace Vantor
