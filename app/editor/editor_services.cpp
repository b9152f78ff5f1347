#include "app/editor/editor_services.h"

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
#include "app/common/model/languages.h"
#include "app/editor/editor_variants.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/foundation_services.h"
#include "app/foundation/geasture_service.h"
#include "app/foundation/input_service.h"
#include "app/foundation/time_service.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/z_framework.h"
#include "app/game/board/creation.h"
#include "app/game/creation.h"
#include "app/game/game_service.h"
#include "app/startup/translation_service.h"
#include "app/state/settings_service.h"
#include "app/ui/view_components.h"
#include "engine/runtime/runtime.h"

namespace Vantor::Editor {

EditorServices::EditorServices(AppProcess& process) : ICarServices(process) {
    CreateFoundationServices(*this);

    AddViewComponents(GetRuntime().Templates().Components());
    GetRuntime().Templates().Components().Add<FxComponent>();
    const auto& texts = Create<ITranslationService, Vantor::TranslationService>(Platform());
    // The runtime gets its language as soon as the translation service can name it, ahead of all
    // the services created below.
    GetRuntime().UseLanguage(Languages::GetLanguageCode(texts.GetCurrentSystemLanguage()));
    Create<IAddressableServiceCached, EmptyAddressableService>();
    // The settings service is created only further down, so the prefab service gets a `Late`
    // handle to it instead of a reference.
    Create<Vantor::PrefabService>(GetScene(), GetRuntime().Templates(), AddressableService(),
                                  Late<ISettingsService>(*this));
    Create<IMapFactoryService, Vantor::MapFactoryService>(GetScene(), Platform().Resources());
    Create<SpriteService>(Platform().Resources(), GetRuntime().Sprites(), AddressableService(),
                          SpriteService::Peers(*this, Process()));
    Create<Vantor::AnimationCurveService>(Platform().Resources());
    Create<IViewAnimationService, Vantor::ViewAnimationService>(
        Life(), AnimationRegistry::Peers{.scene = GetScene(), .prefabs = PrefabService(), .rx = Rx()});
    Create<CarTweenService>(AnimationCurveService());
    Create<Vantor::ResourcesService>(Platform().Resources());
    Create<BackgroundRenderer>(GetScene());
    Create<Vantor::AudioService>(Life(), GetScene(), GetRuntime(), Platform());
    // Live ops are not created in this constructor, hence the `Late` handle; the prefab service is
    // passed directly and must already exist here.
    Create<ICarAnimationService, Vantor::CarAnimationService>(
        Life(), AnimationRegistry::Peers{.scene = GetScene(), .prefabs = PrefabService(), .rx = Rx()},
        Platform().Random(), Late<ILiveOpsService>(*this));
    Create<Vantor::ElementsTransformService>();
    Create<Vantor::AppStateService>(Life(), Process(), Vantor::AppStateService::Peers(*this));
    Create<ISettingsService, Vantor::SettingsService>(Vantor::SettingsService::Peers(*this));

    Create<Vantor::ZConfigsService>(Framework().Configs());
    Create<IGameStateService, EditorGameStateService>();
    Create<IBoostService, EditorBoostService>();
    Create<IUnlockService, EditorUnlockService>();
    Create<IBoardService, EditorBoardService>();
    Create<IGameService, Vantor::GameService>(GamePeersOf(*this));
    Create<IBoardViewFactory, Vantor::BoardViewFactory>(BoardViewPeersOf(*this));

    // Registered last, so that the services `Update` calls exist before the first frame; the
    // callback's own float is ignored.
    GetRuntime().EachUpdate(Life(), [this](float) { Update(); });
}

void EditorServices::Update() {
    // One reading serves both animation services, so they advance by the same step within a frame.
    const float deltaTime = TimeService().DeltaTime();
    InputService().Update();
    GeastureService().Update();
    CarAnimationService().Update(deltaTime);
    ViewAnimationService().Update(deltaTime);
}

}  // namespace Vantor::Editor
