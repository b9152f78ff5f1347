/*
 * Builds the container that holds one run's services, then initialises and updates them. Creation
 * has two stages: the constructor makes the few services that the views and the first frame need,
 * and CreateServices makes the others when CarController asks for them. The order within a stage
 * is the main rule: a service passed directly must already exist, while one wrapped in Late may be
 * created further down and is looked up when it is used. Init gives some services a second step
 * once all of them exist, and Update then advances some of them each frame.
 */
#include "app/root/car_services.h"

#include "app/analytics/analytics_service.h"
#include "app/analytics/apps_flyer_service.h"
#include "app/analytics/creation.h"
#include "app/analytics/funnel_service.h"
#include "app/analytics/live_ops_analytics.h"
#include "app/assets/addressable_service.h"
#include "app/assets/animation_curve_service.h"
#include "app/assets/audio_service.h"
#include "app/assets/background_renderer.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/elements_transform_service.h"
#include "app/assets/effects/car_animation_service.h"
#include "app/assets/effects/view_animation_service.h"
#include "app/assets/map_factory_service.h"
#include "app/assets/prefab_service.h"
#include "app/assets/resources_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/build_config.h"
#include "app/common/model/game_config.h"
#include "app/common/model/languages.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/car_application.h"
#include "app/foundation/contracts/i_car_controller.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/event_service.h"
#include "app/foundation/fps_service.h"
#include "app/foundation/geasture_service.h"
#include "app/foundation/input_service.h"
#include "app/foundation/main_thread_service.h"
#include "app/foundation/measure_service.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/foundation/time_service.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/zeb_wrapper.h"
#include "app/game/board/creation.h"
#include "app/game/collectable_controller.h"
#include "app/game/continues_controller.h"
#include "app/game/creation.h"
#include "app/game/game_service.h"
#include "app/liveops/creation.h"
#include "app/liveops/leagues/churn_return_service.h"
#include "app/liveops/leagues/fake_players_service.h"
#include "app/liveops/leagues/leaderboard_service.h"
#include "app/liveops/leagues/mass_compensation_service.h"
#include "app/liveops/leagues/star_race_service.h"
#include "app/liveops/live_ops_service.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/creation.h"
#include "app/play/economy/coins_service.h"
#include "app/play/economy/item_service.h"
#include "app/play/flow/level_animations.h"
#include "app/play/flow/play_service.h"
#include "app/play/progress/continues_play_service.h"
#include "app/play/progress/level_score_service.h"
#include "app/play/progress/level_service.h"
#include "app/root/app_restart.h"
#include "app/root/state_services.h"
#include "app/shop/ads_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_currency_service.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/shop/contracts/i_store_service.h"
#include "app/shop/creation.h"
#include "app/shop/offer_watch_service.h"
#include "app/shop/promo_service.h"
#include "app/shop/purchase_service.h"
#include "app/shop/review_service.h"
#include "app/shop/spending_services.h"
#include "app/shop/store_service.h"
#include "app/social/apple_id_service.h"
#include "app/social/communication_service.h"
#include "app/social/contracts/i_apple_id_service.h"
#include "app/social/creation.h"
#include "app/social/facebook_service.h"
#include "app/social/friend_service.h"
#include "app/social/player_services.h"
#include "app/social/prompt_service.h"
#include "app/social/push_service.h"
#include "app/social/request_service.h"
#include "app/social/social_service.h"
#include "app/startup/ab_test_service.h"
#include "app/startup/country_detection_service.h"
#include "app/startup/http_service.h"
#include "app/startup/kestrel_rage_service.h"
#include "app/startup/pipeline/update_service.h"
#include "app/startup/support_service.h"
#include "app/startup/translation_service.h"
#include "app/startup/version_service.h"
#include "app/startup/www_service.h"
#include "app/state/boards_data_service.h"
#include "app/state/episode_service.h"
#include "app/state/storage/car_player_pref_service.h"
#include "app/state/storage/install_version_service.h"
#include "app/state/storage/local_storage_service.h"
#include "app/tutorial/tutorial_service.h"
#include "engine/runtime/runtime.h"

namespace Vantor {

namespace {

// Free functions, because inside the container each accessor hides the class of the same name.

// The letters of the language's script are drawn with its own face, from a page that only it loads.
void UseLanguageInFont(ICarServices& services) {
    // Needs the translation service, so it can be called only after that service is created.
    const std::string_view code = Languages::GetLanguageCode(services.TranslationService().GetCurrentSystemLanguage());
    services.GetRuntime().UseLanguage(code);
}

// These can't wait for the second stage: CarController adjusts the resolution through FpsService
// in its constructor, waits its first frame through RxService, and times the second stage itself
// with MeasureService.
void CreateFirstServices(ICarServices& services) {
    // The first type is the key under which others find the service, and the second is the class
    // that is built; with a single type, the class is its own key. The application comes before
    // the addressable service, which takes it directly.
    services.Create<IApplication, CarApplication>(services.Process());
    services.Create<FpsService>(services.Process());
    services.Create<IAddressableServiceCached, AddressableService>(services.Life(), services.Process(), services.App(),
                                                                   AddressableService::Peers(services));
    // Settings are created only in the second stage, so they are passed as Late here. The
    // addressable service was made just above and can be passed as it is.
    services.Create<PrefabService>(services.GetScene(), services.GetRuntime().Templates(),
                                   services.AddressableService(), Late<ISettingsService>(services));
    services.Create<IMapFactoryService, MapFactoryService>(services.GetScene(), services.Platform().Resources());
    services.Create<MainThreadService>();
    services.Create<MeasureService>(services.Platform().Clock());
    services.Create<ITranslationService, TranslationService>(services.Platform());
    UseLanguageInFont(services);
    // Made first because the entrance service takes it in its constructor.
    services.Create<PopupOrderService>();
    services.Create<EntranceRegisterActionService>(services.PopupOrderService());
    services.Create<RxService>(services.Life(), services.GetRuntime());
    // Receives the whole container, so this line doesn't show which services it uses; look in its
    // class before moving it or anything it may need.
    services.Create<IUpdateService, UpdateService>(services);
    services.Create<SpriteService>(services.Platform().Resources(), services.GetRuntime().Sprites(),
                                   services.AddressableService(), SpriteService::Peers(services, services.Process()));
}

// Sign-in and what hangs on it: the facade first, since its providers report their start to it.
void CreateSocialServices(ICarServices& services) {
    // Starts with an empty list, because the Facebook and Apple services take this facade in their
    // constructors and so can't exist before it. They are added with AddModule below, once both
    // are made.
    auto& social = services.Create<ISocialService, SocialService>(std::vector<ISocialModule*>{});
    services.Create<IFriendService, FriendService>(std::make_unique<FakeFriendsProvider>(
        services.LocalStorageService(), services.Platform().Clock(), services.GameStateService()));
    services.Create<IPlayerService, PlayerService>(services.Life(), services.PlayerPrefs(), services.EventService(),
                                                   social);
    // The wrapper around the framework's social network is moved into the service, which owns it
    // from then on. The returned reference is kept for AddModule and for the request service.
    auto& facebook = services.Create<ICarFacebookService, CarFacebookService>(
        services.Life(), FacebookPeersOf(services), social,
        std::make_unique<FacebookWrapper>(services.Framework().SocialNetwork()));
    auto& apple = services.Create<IAppleIdService, AppleIdService>(
        services.Life(), services.PlayerPrefs(), services.Rx(), services.EventService(), services.PlayerService(),
        services.ZEBGameStateProvider(), social, std::make_unique<ZebAppleIdWrapper>(services.Framework()));
    // Both modules have to be in the facade before CarServices::Init initialises it, or that step
    // would run without them.
    social.AddModule(facebook);
    social.AddModule(apple);
    // Takes the Facebook service directly, so it must follow it; the life, analytics and
    // configuration services come from the main list, which made them earlier.
    services.Create<IRequestService, RequestService>(
        services.Life(), services.App(), services.TranslationService(), services.PlayerService(),
        services.AnalyticsService(), services.LocalStorageService(), services.EventService(), services.TimeService(),
        services.GameStateService(), services.LifeService(), services.ZConfigsService(), facebook);
    services.Create<INameService, NameService>(services.Platform().Random(), services.TranslationService(),
                                               services.Framework(), services.GameStateService());
    services.Create<IAvatarService, AvatarService>(services.GetRuntime().Sprites(), services.Platform().Images(),
                                                   services.PlayerPrefs(), services.WwwService());
    // No peer here is Late, so all of them must exist already. Live ops and analytics are among
    // the last services in the main list, which is why the social services are created after them.
    // A new peer that is created later than this has to be wrapped in Late.
    services.Create<IOneSignalService, OneSignalService>(
        services.GameConfig().oneSignalId,
        OneSignalService::Peers{.update = services.UpdateService(),
                                .state = services.GameStateService(),
                                .analytics = services.AnalyticsService(),
                                .abTest = services.AbTest(),
                                .liveOps = services.LiveOps(),
                                .levels = services.LevelService(),
                                .coins = services.Coins(),
                                .lives = services.LifeService(),
                                .boosts = services.BoostService(),
                                .spin = services.SpinService(),
                                .fuel = services.Fuel(),
                                .purchase = services.Purchase(),
                                .payer = services.PayerStats(),
                                .play = services.PlayService(),
                                .time = services.TimeService(),
                                .ads = services.Ads(),
                                .entrance = services.EntranceRegisterActionsService()},
        std::make_unique<OneSignalWrapper>(services.Framework()));
    // Add takes a finished service, where Create would build one: the factory chooses the class,
    // and this code knows only the interface. It is handed the OneSignal service, so it must come
    // after it.
    services.Add<IIosPromptService>(CreateIosPromptService(services.App(), services.GameStateService(),
                                                           services.TimeService(), services.AnalyticsService(),
                                                           services.SettingsService(), services.OneSignalService()));
    // Views() already answers here, because CarController lent the views before this stage began.
    // They are initialised only after the services, so a constructor can keep the reference but
    // can't count on a working popup yet.
    services.Create<CommunicationService>(
        services.Life(), services.Platform().Window(), services.Views(), services.ReviewService(),
        services.AnalyticsService(), services.GameStateService(), services.EntranceRegisterActionsService(),
        services.SettingsService(), services.TimeService(), services.PlayerPrefs(), services.SpriteFactoryService());
}

// Creates the second stage as one long list, sorted by need. Before moving a line, check two
// things: that its direct arguments are still made above it, and that the services below which
// take it directly still come after it. Where two services would each need the other first, one of
// them takes the other as Late.
void CreateRemainingServices(ICarServices& services) {
    // The framework is looked up in the process, not in this container. AppController created it
    // there once, so it outlives a restart, while the services in this list are made anew for each
    // run.
    services.Create<IWwwService, WwwService>(WwwService::Peers{.platform = services.Platform(),
                                                               .rx = services.Rx(),
                                                               .clock = services.Process().Clock(),
                                                               .framework = Late<ZFramework>(services.Process())},
                                             GameConfig::kHttpTimeout);
    // Comes early because the player preferences, a few lines down, take it directly, and many
    // later services do too.
    services.Create<TimeService>(
        services.Life(),
        TimeService::Peers{.rx = services.Rx(), .scene = services.GetScene(), .clock = services.Process().Clock()});
    // The reference is kept because the HTTP service takes the builder directly as one of its
    // peers.
    auto& urls = services.Create<UrlBuilderService>(services.GameConfig(), services.App());
    services.Create<IHttpService, HttpService>(services.Life(),
                                               HttpService::Peers{.config = services.GameConfig(),
                                                                  .app = services.App(),
                                                                  .www = services.WwwService(),
                                                                  .urls = urls,
                                                                  .framework = Late<ZFramework>(services.Process())});
    // Local storage below is given the same key, so a change to that setting reaches both kinds of
    // stored data.
    services.Create<ICarPlayerPrefsService, CarPlayerPrefService>(services.Platform().Store(),
                                                                  services.GameConfig().scramblerKey,
                                                                  services.TimeService(), services.Platform().Random());
    // Has to come before the version service and, much further down, the boards data, which opens
    // its database through this service's provider.
    services.Create<ILocalStorageService, LocalStorageService>(services.Life(), services.Platform().Files(),
                                                               services.Rx(), services.GameConfig().scramblerKey);
    services.Create<AppStateService>(services.Life(), services.Process(), AppStateService::Peers(services));
    services.Create<AnimationCurveService>(services.Platform().Resources());
    services.Create<IViewAnimationService, ViewAnimationService>(
        services.Life(), AnimationRegistry::Peers{
                             .scene = services.GetScene(), .prefabs = services.PrefabService(), .rx = services.Rx()});
    services.Create<CarTweenService>(services.AnimationCurveService());
    services.Create<ResourcesService>(services.Platform().Resources());
    // The game state is created further down, so it is taken as Late. Storage, resources, HTTP and
    // preferences were all made above and are passed directly.
    services.Create<IVersionService, VersionService>(services.Life(),
                                                     VersionService::Peers{.storage = services.LocalStorageService(),
                                                                           .resources = services.Resources(),
                                                                           .http = services.HttpService(),
                                                                           .prefs = services.PlayerPrefs(),
                                                                           .app = Late<IApplication>(services),
                                                                           .state = Late<IGameStateService>(services)});
    // The prefab service from the first stage has held a Late reference to the settings until now;
    // from this line on it can be resolved.
    CreateSettingsService(services);
    services.Create<IPurchaseService, PurchaseService>(services.Life(), PurchasePeersOf(services));
    services.Create<EventService>();
    CreateGameStateService(services);
    // Both Late peers come later: the play service a few lines down and the audio service further
    // on. Neither may be used in the constructor.
    services.Create<IContinuesController, ContinuesController>(ContinuesController::Peers{
        .rx = services.Rx(), .play = Late<IPlayService>(services), .audio = Late<AudioService>(services)});
    // Registered by interface, so the animations can be exchanged without touching the code that
    // runs them; EmptyIntroAnimation and EmptyOutroAnimation implement the same two interfaces.
    services.Create<IIntroAnimation, IntroAnimation>(LevelAnimationPeersOf(services));
    services.Create<IOutroAnimation, OutroAnimation>(LevelAnimationPeersOf(services));
    services.Create<IPlayService, PlayService>(PlayPeersOf(services), SeedsPeersOf(services));
    CreateBoardService(services);
    // Takes the board service directly, so it has to follow CreateBoardService.
    services.Create<ITutorialService, TutorialService>(services.Life(), services.PlayerPrefs(),
                                                       services.SettingsService(), services.BoardService());
    services.Create<IGameService, GameService>(GamePeersOf(services));
    // AppRestart, near the end of this list, subscribes to this service in its constructor, so the
    // two can't change places.
    services.Create<InputService>(services.GetRuntime());
    services.Create<BackgroundRenderer>(services.GetScene());
    services.Create<IBoardViewFactory, BoardViewFactory>(BoardViewPeersOf(services));
    services.Create<AudioService>(services.Life(), services.GetScene(), services.GetRuntime(), services.Platform());
    CreateLevelService(services);
    CreateUnlockService(services);
    services.Create<ICountryDetectionService, CountryDetectionService>(services.PlayerPrefs(), services.Framework());
    services.Create<IAdsService, AdsService>(AdsPeersOf(services));
    services.Create<ZEBWrapper>(services.Life(), services.Framework());
    services.Create<ZConfigsService>(services.Framework().Configs());
    CreateLifeService(services);
    CreateBoostService(services);
    services.Create<IItemService, ItemService>(services.Life(), services.GameStateService(), services.Items(),
                                               services.Rx(), services.TimeService());
    CreateRewardService(services);
    services.Create<IFunnelService, FunnelService>(services.Life(), FunnelPeersOf(services));
    // The payer statistics are created further down, and so they are Late. The process, the state,
    // the update service and the framework wrapper exist by now.
    services.Create<ISupportService, SupportService>(services.Life(),
                                                     SupportService::Peers{.process = services.Process(),
                                                                           .state = services.GameStateService(),
                                                                           .update = services.UpdateService(),
                                                                           .zeb = services.ZEB(),
                                                                           .app = Late<IApplication>(services),
                                                                           .payer = Late<IPayerStatsService>(services),
                                                                           .views = Late<ICarViews>(services)});
    services.Create<GeastureService>(services.GetRuntime());
    services.Create<IAbTestService, AbTestService>(services.PlayerPrefs());
    // Needs the funnel service from a few lines above, as well as the game state and the time.
    services.Create<IContinuesPlayService, ContinuesPlayService>(services.Life(), services.GameStateService(),
                                                                 services.TimeService(), services.FunnelService());
    CreateSpinService(services);
    services.Create<ReviewService>(services.Life(), services.GameConfig(), services.Platform().Window(), services.App(),
                                   services.PlayerPrefs(), services.TimeService(), services.GameStateService(),
                                   services.SettingsService());
    services.Create<IAppsFlyerService, AppsFlyerService>(services.Life(), AttributionPeersOf(services));
    services.Create<IPayerStatsService, PayerStatsService>(services.GameStateService());
    // Designated initialisers must keep the order in which Peers declares its members, so a new
    // peer goes in the same place in both. Analytics is the only Late one here, since it is
    // created near the end of the list.
    services.Create<IChurnReturnService, ChurnReturnService>(
        ChurnReturnService::Peers{.update = services.UpdateService(),
                                  .play = services.PlayService(),
                                  .appState = services.AppStateService(),
                                  .games = services.GameService(),
                                  .state = services.GameStateService(),
                                  .settings = services.SettingsService(),
                                  .time = services.TimeService(),
                                  .rewards = services.RewardService(),
                                  .analytics = Late<IAnalyticsService>(services)});
    services.Create<PlayerStatsService>(services.Life(), services.PlayService(), services.GameStateService());
    // The episode service is created on the next line, so it is Late, while the level and reward
    // services from above are passed directly.
    services.Create<IMassCompensationService, MassCompensationService>(
        MassCompensationService::Peers{.framework = services.Framework(),
                                       .entrance = services.EntranceRegisterActionsService(),
                                       .state = services.GameStateService(),
                                       .rewards = services.RewardService(),
                                       .levels = services.LevelService(),
                                       .episodes = Late<IEpisodeService>(services),
                                       .views = Late<ICarViews>(services),
                                       .analytics = Late<IMassCompensationAnalytics>(services)});
    services.Create<IEpisodeService, EpisodeService>(services.SettingsService(), services.GameStateService());
    CreateFuelService(services);
    CreateCurrencyServices(services);
    // Find gives a pointer, which is null when nothing is registered, whereas Views() gives a
    // reference. The store and the promo service below both receive the views in this form.
    services.Create<IStoreService, StoreService>(services.Life(), services.SettingsService(), services.TimeService(),
                                                 services.Find<ICarViews>());
    services.Create<IPromoService, PromoService>(
        services.TimeService(), services.GameStateService(), services.PayerStats(), services.LevelService(),
        services.Purchase(), services.AppStateService(), services.SettingsService(),
        services.Find<EntranceRegisterActionService>(), services.Find<ICarViews>());
    services.Create<ICoinsService, CoinsService>(services.Life(), services.GameStateService());
    services.Create<ILevelScoreService, LevelScoreService>(services.BoardService(), services.GameStateService());
    // The connection is made from the local storage's provider, so the boards depend on that
    // service and must be created after it.
    services.Create<IBoardsDataService, BoardsDataService>(
        SqlLiteConnectorFactory::CreateBoards(services.LocalStorageService().Provider()), services.Platform().Random());
    CreateRewardRushTutorialService(services);
    // Two leaderboards share one interface, and the slot type tells them apart. The fake-players
    // services at the end use the same two slots, each with the leaderboard of its own slot;
    // mixing them up would still compile wherever the types match.
    services.Create<ILeaderboardService, GrandPrixLeaderboardService, GrandPrixSlot>(
        services.Life(), services.UpdateService(), services.Framework(), services.TimeService(),
        services.GameStateService(), services.SettingsService());
    services.Create<ILeaderboardService, StarRaceLeaderboardService, StarRaceSlot>(
        services.Life(), services.UpdateService(), services.Framework(), services.TimeService(),
        services.GameStateService(), services.SettingsService());
    // Its league is the star-race leaderboard made just above. Live ops is created next, so it has
    // to be Late here.
    services.Create<IStarRaceService, StarRaceService>(
        StarRaceService::Peers{.update = services.UpdateService(),
                               .state = services.GameStateService(),
                               .settings = services.SettingsService(),
                               .time = services.TimeService(),
                               .rx = services.Rx(),
                               .league = services.StarRaceLeaderboardService(),
                               .liveOps = Late<ILiveOpsService>(services),
                               .views = Late<ICarViews>(services)});
    services.Create<ILiveOpsService, LiveOpsService>(LiveOpsPeersOf(services));
    // Live ops exists by now and is passed directly, unlike in the star-race service above. The
    // car animations come on the next line and are therefore Late.
    services.Create<ICollectableController, CollectableController>(
        CollectablePeers{.play = services.PlayService(),
                         .liveOps = services.LiveOps(),
                         .state = services.GameStateService(),
                         .prefabs = services.PrefabService(),
                         .sprites = services.SpriteFactoryService(),
                         .tweens = services.TweenService(),
                         .random = services.Platform().Random(),
                         .animations = Late<ICarAnimationService>(services)});
    // Uses the same scene, prefabs and frame waits as the view animation service. Live ops is
    // already there, but as Late it is looked up only when it is used.
    services.Create<ICarAnimationService, CarAnimationService>(
        services.Life(),
        AnimationRegistry::Peers{
            .scene = services.GetScene(), .prefabs = services.PrefabService(), .rx = services.Rx()},
        services.Platform().Random(), Late<ILiveOpsService>(services));
    // One set of peers serves both the analytics service and the event analytics, so the two read
    // from the same sources.
    const AnalyticsPeers reads(services, services.Process());
    services.Create<IAnalyticsService, AnalyticsService>(reads);
    // The builder is reached through the service made on the line before, so this can't move up;
    // the reference is good only while that service lives.
    IAgregateEventBuilder& events = services.AnalyticsService().Helper().EventBuilder();
    CreateEventAnalytics(services, reads, events);
    // Reads the currency and analytics services while its arguments are built, so both must be
    // complete entries in the container by this point.
    services.Create<IOfferWatchService, OfferWatchService>(services.App(), services.Framework().Purchases(),
                                                           services.Currency(),
                                                           services.AnalyticsService().Helper().OfferWatch());
    // Its constructor subscribes to input and focus and takes the current time as the last action,
    // so inactivity is counted from this point of the startup.
    services.Create<IRestartable, AppRestart>(services);
    CreateEndlessLevelsService(services);
    services.Create<IKestrelRageService, KestrelRageService>(
        services.Life(), KestrelRageService::Peers{.framework = services.Framework(),
                                                   .config = services.GameConfig(),
                                                   .version = services.Version(),
                                                   .storage = services.LocalStorageService(),
                                                   .resources = services.Resources(),
                                                   .rx = services.Rx(),
                                                   .analytics = services.AnalyticsService()});
    services.Create<ElementsTransformService>();
    CreateGrandPrixEndlessLevelService(services);
    CreateSocialServices(services);
    // Each one takes a leaderboard directly and carries that leaderboard's slot, so the two
    // services can be found separately under one interface.
    services.Create<IFakePlayersService, FakePlayersService, GrandPrixSlot>(
        services.Framework(), services.Platform().Random(), services.PlayerPrefs(),
        services.GrandPrixLeaderboardService());
    services.Create<IFakePlayersService, FakePlayersService, StarRaceSlot>(
        services.Framework(), services.Platform().Random(), services.PlayerPrefs(),
        services.StarRaceLeaderboardService());
}

}  // namespace

CarServices::CarServices(AppProcess& process, ICarController& controller) : ICarServices(process) {
    const Measured measured(process.Measurements(), "CarServicesConstructor");
    // Doubles are optional: Find gives null when the process has none. They are put in place
    // before the first Create, so they are in force for both stages; after CreateFirstServices
    // they would come too late for what it makes.
    if (const auto* doubles = process.Find<Doubles<ICarServices>>()) UseDoubles(*doubles);
    // Lent because the controller owns this container and not the reverse. The controller is
    // itself still being constructed at this point, so services may keep the reference but can't
    // rely on its views yet.
    Lend(controller);
    CreateFirstServices(*this);
}

// Kept apart from the constructor because CarController builds the views on the first services and
// lets a frame pass before it asks for the rest.
void CarServices::CreateServices() {
    CreateRemainingServices(*this);
}

// Runs once, after all services are created and before the views are initialised. The calls go one
// after another, so an Init can reach a later service but can't count on that service having been
// initialised.
void CarServices::Init() {
    // Called on the class itself, with no entry in the container behind it; the run's lifetime is
    // passed in instead. The A/B test service exists by now and is still handed over as Late.
    InstallVersionService::Init(Life(), {.settings = SettingsService(),
                                         .prefs = PlayerPrefs(),
                                         .build = Process().BuildConfig(),
                                         .abTest = Late<IAbTestService>(*this)});
    TimeService().Init();
    AddressableService().Init();
    PlayerPrefs().Init();
    AppsFlyerService().Init();
    Currency().Init();
    AppleIdService().Init();
    // Follows the Apple service, which is one of its modules; both modules were added when the
    // social services were created.
    SocialService().Init();
    CountryDetectionService().Init();
    Ads().Init();
    StoreService().Init();
}

// Called by CarController on each runtime update, starting only after Init and the sealing. A new
// service that needs a step per frame has to be added here, since being in the container doesn't
// get it updated.
void CarServices::Update() {
    // Read once, so the services below advance by the same step: if it is 0.016, animations, lives
    // and fuel all move by 0.016. It comes from TimeService; CarController drops the value that
    // the runtime passes to its callback.
    const float deltaTime = TimeService().DeltaTime();
    // Goes first, so that the animations and timers after it run with this frame's input already
    // handled.
    InputService().Update();
    CarAnimationService().Update(deltaTime);
    ViewAnimationService().Update(deltaTime);
    LifeService().Update(deltaTime);
    GeastureService().Update();
    Get<MainThreadService>().Update(deltaTime);
    PromoService().Update(deltaTime);
    Fuel().Update(deltaTime);
}

}  // namespace Vantor
