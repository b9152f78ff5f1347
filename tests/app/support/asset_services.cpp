/*
 * Creates the services that load, draw, animate and play assets, and hooks the two animation
 * services to the runtime's frame update. Most constructors take their peers straight from the
 * container, so the order of creation matters. Peers that may be absent at this point are passed
 * through `Late`.
 */
#include "tests/app/support/asset_services.h"

#include "app/assets/animation_curve_service.h"
#include "app/assets/audio_service.h"
#include "app/assets/background_renderer.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/elements_transform_service.h"
#include "app/assets/effects/car_animation_service.h"
#include "app/assets/effects/fx_component.h"
#include "app/assets/effects/view_animation_service.h"
#include "app/assets/empty_addressable_service.h"
#include "app/assets/map_factory_service.h"
#include "app/assets/prefab_service.h"
#include "app/assets/resources_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_car_services.h"
#include "engine/runtime/runtime.h"

namespace Vantor {

void AddAssetServices(ICarServices& services) {
    // Comes first because `PrefabService` and `SpriteService` are given the addressable service as
    // they are built.
    if (!services.Find<IAddressableServiceCached>())
        services.Create<IAddressableServiceCached, EmptyAddressableService>();
    // `Late` puts off the lookup of the settings, so this also runs in a container that has no
    // settings service yet, as in `CreateViews`.
    services.Create<PrefabService>(services.GetScene(), services.GetRuntime().Templates(),
                                   services.AddressableService(), Late<ISettingsService>(services));
    services.Create<IMapFactoryService, MapFactoryService>(services.GetScene(), services.Platform().Resources());
    services.Create<SpriteService>(services.Platform().Resources(), services.GetRuntime().Sprites(),
                                   services.AddressableService(), SpriteService::Peers(services, services.Process()));
    services.Create<AnimationCurveService>(services.Platform().Resources());
    services.Create<IViewAnimationService, ViewAnimationService>(
        services.Life(), AnimationRegistry::Peers{
                             .scene = services.GetScene(), .prefabs = services.PrefabService(), .rx = services.Rx()});
    // Needs the curve service created just above.
    services.Create<CarTweenService>(services.AnimationCurveService());
    services.Create<ResourcesService>(services.Platform().Resources());
    services.Create<BackgroundRenderer>(services.GetScene());
    services.Create<AudioService>(services.Life(), services.GetScene(), services.GetRuntime(), services.Platform());
    // Shares the scene, the prefabs and the rx service with the view animations, but has its own
    // `Peers` value. The live-ops service is `Late`, as nothing here creates it.
    services.Create<ICarAnimationService, CarAnimationService>(
        services.Life(),
        AnimationRegistry::Peers{
            .scene = services.GetScene(), .prefabs = services.PrefabService(), .rx = services.Rx()},
        services.Platform().Random(), Late<ILiveOpsService>(services));
    services.Create<ElementsTransformService>();

    services.GetRuntime().Templates().Components().Add<FxComponent>();
    // The callback holds the container by reference, so it is registered under the container's own
    // lifetime and must not outlast it. Both services get the same `deltaTime`, the car animations
    // first.
    services.GetRuntime().EachUpdate(services.Life(), [&services](float deltaTime) {
        services.CarAnimationService().Update(deltaTime);
        services.ViewAnimationService().Update(deltaTime);
    });
}

}  // namespace Vantor
