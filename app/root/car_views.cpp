/*
 * Builds the game's views in two stages. The constructor installs any test doubles, then the view
 * framework and the popup families, and asks for two prefabs to be precached. Init adds the
 * controllers, then the screens, and finally gives the container to the game service as its view
 * model. Some views are also lent to the service container, so that services can reach them by
 * interface.
 */
#include "app/root/car_views.h"

#include "app/assets/prefab_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/common/views/common_popups.h"
#include "app/common/views/throbber.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/game/contracts/game_view_services.h"
#include "app/game/contracts/i_game_service.h"
#include "app/game/views/hud/game_free_boost_icon.h"
#include "app/game/views/hud/screens/game_screens.h"
#include "app/game/views/hud/settings_ring_button.h"
#include "app/game/views/level/level_popups.h"
#include "app/game/views/level/quit_manager.h"
#include "app/game/views/level/start_manager.h"
#include "app/liveops/views/events_screens.h"
#include "app/liveops/views/extended/event_icons.h"
#include "app/liveops/views/leagues/leagues_templates.h"
#include "app/liveops/views/live_ops_popups.h"
#include "app/liveops/views/live_ops_view_controller.h"
#include "app/liveops/views/map_icons.h"
#include "app/liveops/views/progress/progress_templates.h"
#include "app/liveops/views/rush/reward_rush_tutorial.h"
#include "app/map/views/episodes/key_icon.h"
#include "app/map/views/episodes/map_popups.h"
#include "app/map/views/map_screen.h"
#include "app/map/views/map_view.h"
#include "app/map/views/spin_tutorial.h"
#include "app/menu/views/menu_screen.h"
#include "app/menu/views/view_startup_manager.h"
#include "app/play/views/losing/losing_popups.h"
#include "app/shop/views/promotion_popups.h"
#include "app/shop/views/shop_popups.h"
#include "app/shop/views/shop_templates.h"
#include "app/social/views/social_views.h"
#include "app/startup/views/presenters.h"
#include "app/startup/views/startup_popups.h"
#include "app/tutorial/tutorials.h"
#include "app/tutorial/views/tutorial_popups.h"
#include "app/ui/back_press_handler.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_controllers.h"
#include "app/ui/view_framework.h"

namespace Vantor {

namespace {

// Wanted at moments when the game is already keeping the player waiting.
constexpr PrefabType kPoolablePrefabs[] = {{"ConnectScreen", true}, {"FacebookConnectThrobber", true}};

// Free functions, because inside the container each accessor hides the class of the same name.

void CreatePopups(ICarViews& views) {
    // These run from the constructor, when just the first services exist, so a popup family's
    // constructor must not look up a later service.
    views.Create<ICommonPopups, CommonPopups>(views);
    views.Create<IStartupPopups, StartupPopups>(views);
    views.Create<ILevelPopups, LevelPopups>(views);
    views.Create<ILosingPopups, LosingPopups>(views);
    views.Create<IMapPopups, MapPopups>(views);
    views.Create<ITutorialPopups, TutorialPopups>(views);
    views.Create<ILiveOpsPopups, LiveOpsPopups>(views);
    views.Create<IShopPopups, ShopPopups>(views);
    views.Create<ISocialPopups, SocialPopups>(views);
}

void CreateControllers(ICarViews& views, ICarServices& services) {
    views.Create<IBackPressHandler, BackPressHandler>(views);
    views.Create<IViewStartupManager, ViewStartupManager>(views);
    PresentConsentDialogs(views);
    PresentSupportDesk(views);
    PresentStore(views);
    CreateSocialViews(views);
    OfferVideos(views);
    OfferPromotions(views);
    views.Create<ChurnViewController>(views, services);
    // The start manager is created in the view container and lent to the services under the same
    // interface, so both sides use one object.
    services.Lend<IStartManager>(
        views.Create<IStartManager, StartManager>(views.ApplicationServices(), views.Services<GameViewServices>()));
    views.Create<QuitManager>(views);
    services.Lend<ILiveOpsViewController>(views.Create<ILiveOpsViewController, LiveOpsViewController>(views));
    PresentProgressViews(views);
    RegisterMultiplyCoinsNotice(views, services);
    RegisterSavesAtRiskNotice(views, services);
    AskBeforeDownloadingAssets(views, services);
    views.Create<PurchaseViewController>(views, services);
    views.Create<ContinuesViewController>(views, services);
    ShowPopupsOnRequest(views, services);
    ShowLockedFeaturesOnMap(views, services);
}

void CreateScreens(ICarViews& views, ICarServices& services) {
    views.Create<ISettingsRingButton, SettingsRingButton>(views);
    views.Create<IGameFreeBoostIcon, GameFreeBoostIcon>(views);
    services.Lend<IGameScreens>(views.Create<IGameScreens, GameScreens>(views));
    views.Create<IEventsScreens, EventsScreens>(views);
    // Several icons share the interface IViewElement, so a third type, the slot, tells their
    // registrations apart.
    views.Create<IViewElement, RewardRushIcon, RewardRushIconSlot>(views);
    views.Create<IViewElement, RewardRushExtendedIcon, RewardRushExtendedIconSlot>(views);
    views.Create<IVisitable, RewardRushTutorial, RewardRushTutorialSlot>(views);

    // Add takes an object that CreateTutorials has already built, where Create builds one itself.
    ITutorials& tutorials = views.Add<ITutorials>(CreateTutorials(views, services));
    services.Lend(tutorials);
    // The lambdas hold the container by reference, so the subscriptions are tied to its Life.
    // CarView() is looked up when a tutorial starts or finishes, not here.
    tutorials.OnStarted().Subscribe(views.Life(), [&views](ITutorial&) { views.CarView().OnTutorialStarted(); });
    tutorials.OnFinished().Subscribe(views.Life(), [&views](ITutorial&) { views.CarView().OnTutorialFinished(); });

    CreateStarRaceViews(views);
    // The menu receives functions that make the map and shop sub-screens, not finished ones, so
    // nothing is built by naming them here.
    views.Create<IMenuScreen, MenuScreen>(views,
                                          SubScreenMakers{.map = MakeSubScreen<MapView>, .shop = MakeShopSubScreen});

    // Created under its concrete type, then lent to both containers as IMapScreen. The interface
    // must be spelled out, because deduction from `map` would give MapScreen.
    auto& map = views.Create<MapScreen>(views);
    views.Lend<IMapScreen>(map);
    services.Lend<IMapScreen>(map);

    views.Create<IThrobber, Throbber>(views);

    views.Create<IKeyIcon, KeyIcon>(views);
    AddSpinIcon(views);
    CreateCommunicationPopupIcon(views);
    CreateFbIcon(views);
    RefreshFriendsOnTheMap(views);
    AddSpinTutorial(views);
    views.Create<IViewElement, TropicalAdventureIcon, TropicalAdventureIconSlot>(views);
}

}  // namespace

CarViews::CarViews(ICarServices& services) : ICarViews(services, services) {
    // Lives until the constructor's end, so it spans the body but not the base class, which is
    // built before it.
    const Measured measured(services.Process().Measurements(), "CarViewsConstructor");
    // Must come before the first Create, or the views made earlier could not be replaced. Without
    // doubles in the process, Find gives null and the real views are used.
    if (const auto* doubles = services.Process().Find<Doubles<ICarViews>>()) UseDoubles(*doubles);
    CreateViewFramework(*this, Late<InputService>(services));
    CreatePopups(*this);
    for (const PrefabType& type : kPoolablePrefabs) services.PrefabService().PreCache(type);
}

void CarViews::Init() {
    // Controllers go first: they lend the start manager and the live-ops controller to the
    // services, so both can be found there while the screens are built.
    CreateControllers(*this, Container());
    CreateScreens(*this, Container());
    // The empty owner makes a shared_ptr that points at this container but never deletes it. Its
    // use count is 0, so a weak_ptr made from it counts as expired. The pointer must not be used
    // after the container is gone.
    Container().GameService().SetGameViewModel({std::shared_ptr<void>(), static_cast<IGameViewModel*>(this)});
}

}  // namespace Vantor
