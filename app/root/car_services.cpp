#include "app/root/car_services.h"

#include "app/contracts/foundation/i_car_controller.h"
#include "app/foundation/car_application.h"
#include "app/foundation/entrance/entrance_register_action_service.h"
#include "app/foundation/event_service.h"
#include "app/foundation/input/geasture_service.h"
#include "app/foundation/input/input_service.h"
#include "app/foundation/main_thread_service.h"
#include "app/foundation/measurement/measure_service.h"
#include "app/foundation/measurement/time_measurement_manager.h"
#include "app/foundation/screen/fps_service.h"
#include "app/foundation/time/rx_service.h"
#include "app/foundation/time/time_service.h"
#include "app/model/config/build_config.h"

namespace Vantor {

namespace {

// Free functions, because inside the container each accessor hides the class of the same name.

void CreateFirstServices(ICarServices& services) {
    services.Create<IApplication, CarApplication>(services.Platform().Device(),
                                                  services.Process().BuildConfig().clientVersion);
    services.Create<IFpsService, FpsService>(services);
    // gap: AddressableService
    // gap: PoolService
    // gap: PrefabService
    // gap: MapFactoryService
    services.Create<IMainThreadService, MainThreadService>();
    services.Create<IMeasureService, MeasureService>(services.Platform().Clock());
    // gap: TranslationService
    services.Create<PopupOrderService>();
    services.Create<IEntranceRegisterActionsService, EntranceRegisterActionService>(services.PopupOrderService());
    services.Create<IRxService, RxService>(services.Life(), services.GetRuntime());
    // gap: UpdateService
    // gap: SpriteFactoryService
    // gap: AtlasService
}

void CreateRemainingServices(ICarServices& services) {
    // gap: WwwService
    services.Create<ITimeService, TimeService>(services);
    // gap: UrlBuilderService
    // gap: HttpService
    // gap: PlayerPrefs
    // gap: LocalStorageService
    // gap: AppStateService
    // gap: AnimationCurveService
    // gap: ViewAnimationService
    // gap: TweenService
    // gap: Resources
    // gap: Version
    // gap: SettingsService (then hand each new popupsOrder to PopupOrderService)
    // gap: Purchase
    services.Create<IEventService, EventService>();
    // gap: ZEBGameStateProvider
    // gap: GameStateService
    // gap: PlayService
    // gap: BoardService
    // gap: TutorialService
    // gap: GameService
    services.Create<IInputService, InputService>(services.GetRuntime());
    // gap: RendererBackground
    // gap: AudioService
    // gap: LevelService
    // gap: UnlockService
    // gap: CountryDetectionService
    // gap: PlayerService
    // gap: Ads
    // gap: ZEB
    // gap: ZConfigsService
    // gap: LifeService
    // gap: BoostService
    // gap: ItemService
    // gap: FriendService
    // gap: AvatarService
    // gap: FacebookService
    // gap: RewardService
    // gap: FunnelService
    // gap: RequestService
    // gap: SupportService
    services.Create<IGeastureService, GeastureService>(services.GetRuntime());
    // gap: AbTest
    // gap: ContinuesPlayService
    // gap: AppsFlyerService
    // gap: SpinService
    // gap: PayerStats
    // gap: ReviewService
    // gap: OneSignalService
    // gap: ChurnReturnService
    // gap: PromoService
    // gap: CommunicationService
    // gap: PlayerStats
    // gap: MassCompensation
    // gap: EpisodeService
    // gap: NameService
    // gap: Fuel
    // gap: Currency
    // gap: PaymentHistoryService
    // gap: StoreService
    // gap: IosPromptService
    // gap: Coins
    // gap: AppleIdService
    // gap: SocialService
    // gap: LevelScore
    // gap: BoardsDataService
    // gap: RewardRushTutorial
    // gap: StarRaceService
    // gap: LiveOps
    // gap: CarAnimationService
    // gap: AnalyticsService
    // gap: RestartService
    // gap: EndlessLevels
    // gap: OfferWatchService
    // gap: KestrelRageService
    // gap: ElementsTransformService
    // gap: GrandPrixLeaderboardService
    // gap: StarRaceLeaderboardService
    // gap: GrandPrixEndlessLevels
    // gap: GGPFakePlayersService
    // gap: StarRaceFakePlayersService
}

}  // namespace

CarServices::CarServices(AppProcess& process, ICarController& controller) : ICarServices(process) {
    process.Measurements().StartMeasurement("CarServicesConstructor");
    Lend(controller);
    CreateFirstServices(*this);
    process.Measurements().StopMeasurement("CarServicesConstructor");
}

void CarServices::CreateServices() {
    CreateRemainingServices(*this);
}

void CarServices::Init() {
    // gap: InstallVersionService
    TimeService().Init();
    // gap: AddressableService
    // gap: PlayerPrefs
    // gap: AppsFlyerService
    // gap: Currency
    // gap: AppleIdService
    // gap: SocialService
    // gap: CountryDetectionService
    // gap: Ads
    // gap: StoreService
}

void CarServices::Update() {
    const float deltaTime = TimeService().DeltaTime();
    InputService().Update();
    // gap: CarAnimationService
    // gap: ViewAnimationService
    // gap: LifeService
    GeastureService().Update();
    MainThreadService().Update(deltaTime);
    // gap: PromoService
    // gap: Fuel
}

}  // namespace Vantor
