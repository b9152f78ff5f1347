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
#include "app/root/absent/empty_events.h"
#include "app/root/absent/empty_live_ops.h"
#include "app/root/absent/empty_shop.h"
#include "app/root/absent/empty_social.h"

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
    services.Create<IPurchaseService, EmptyPurchaseService>();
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
    services.Create<IPlayerService, EmptyPlayerService>();
    services.Create<IAdsService, EmptyAdsService>();
    // gap: ZEB
    // gap: ZConfigsService
    // gap: LifeService
    // gap: BoostService
    // gap: ItemService
    services.Create<IFriendService, EmptyFriendService>();
    services.Create<IAvatarService, EmptyAvatarService>();
    services.Create<ICarFacebookService, EmptyFacebookService>();
    // gap: RewardService
    // gap: FunnelService
    services.Create<IRequestService, EmptyRequestService>();
    // gap: SupportService
    services.Create<IGeastureService, GeastureService>(services.GetRuntime());
    // gap: AbTest
    // gap: ContinuesPlayService
    // gap: AppsFlyerService
    services.Create<ISpinService, EmptySpinService>();
    services.Create<IPayerStatsService, EmptyPayerStatsService>();
    services.Create<IReviewService, EmptyReviewService>(services);
    services.Create<IOneSignalService, EmptyOneSignalService>();
    services.Create<IChurnReturnService, EmptyChurnReturnService>();
    services.Create<IPromoService, EmptyPromoService>();
    services.Create<ICommunicationService, EmptyCommunicationService>();
    services.Create<IPlayerStatsService, EmptyPlayerStatsService>();
    services.Create<IMassCompensationService, EmptyMassCompensationService>();
    // gap: EpisodeService
    services.Create<INameService, EmptyNameService>();
    // gap: Fuel
    services.Create<ICurrencyService, EmptyCurrencyService>();
    services.Create<IPaymentHistoryService, EmptyPaymentHistoryService>();
    services.Create<IStoreService, EmptyStoreService>();
    services.Create<IIosPromptService, EmptyIosPromptService>();
    // gap: Coins
    services.Create<IAppleIdService, EmptyAppleIdService>();
    services.Create<ISocialService, EmptySocialService>();
    // gap: LevelScore
    // gap: BoardsDataService
    services.Create<IRewardRushTutorialService, EmptyRewardRushTutorialService>();
    services.Create<IStarRaceService, EmptyStarRaceService>();
    services.Create<ILiveOpsService, EmptyLiveOpsService>();
    services.Create<ILiveOpsViewController, EmptyLiveOpsViewController>();
    // gap: CarAnimationService
    // gap: AnalyticsService
    // gap: RestartService
    // gap: EndlessLevels
    services.Create<IOfferWatchService, EmptyOfferWatchService>();
    // gap: KestrelRageService
    // gap: ElementsTransformService
    services.Create<ILeaderboardService, EmptyLeaderboardService, GrandPrixSlot>();
    services.Create<ILeaderboardService, EmptyLeaderboardService, StarRaceSlot>();
    // gap: GrandPrixEndlessLevels
    services.Create<IFakePlayersService, EmptyFakePlayersService, GrandPrixSlot>();
    services.Create<IFakePlayersService, EmptyFakePlayersService, StarRaceSlot>();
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
    Currency().Init();
    AppleIdService().Init();
    SocialService().Init();
    // gap: CountryDetectionService
    Ads().Init();
    StoreService().Init();
}

void CarServices::Update() {
    const float deltaTime = TimeService().DeltaTime();
    InputService().Update();
    // gap: CarAnimationService
    // gap: ViewAnimationService
    // gap: LifeService
    GeastureService().Update();
    MainThreadService().Update(deltaTime);
    PromoService().Update(deltaTime);
    // gap: Fuel
}

}  // namespace Vantor
