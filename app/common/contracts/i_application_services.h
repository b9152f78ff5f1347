/*
 * Gives services typed access to one another through a single container. Each service accessor is
 * a lookup in `ServiceSlots` by type, so it returns whatever the slot holds at that moment and
 * throws `std::logic_error` while the slot is empty. The process and what hangs off it come from
 * the `AppProcess` passed to the constructor and take no slot. The order in which slots are filled
 * therefore decides which accessors a service's constructor may call.
 */
#pragma once

#include "app/common/contracts/app_process.h"

namespace Vantor {

// Declarations are enough here: `Get` turns a stored pointer into a reference without looking
// inside the type. Code that calls a method on the result has to include the header that defines
// it.
class IAnalyticsService;
class AnimationCurveService;
class AppStateService;
class IApplication;
class IAppsFlyerService;
class AudioService;
class BackgroundRenderer;
class IBoardService;
class IBoardViewFactory;
class IBoardsDataService;
class IBoostService;
class ICarAnimationService;
class ICarPlayerPrefsService;
class CarTweenService;
class ICountryDetectionService;
class EventService;
class IGameService;
class IGameStateService;
class IHttpService;
class IItemService;
class IItems;
class ILocalStorageService;
class IMapFactoryService;
class IPayerStatsService;
class PrefabService;
class RxService;
class ISettingsService;
class SpriteService;
class TimeService;
class ITranslationService;
class IUnlockService;
class IUpdateService;
class IViewAnimationService;
class IWwwService;
class ZConfigsService;

/// The services that the game and the level editor share. A service asks for its peers when it needs them: in its
/// constructor, only those created before it exist. The comments name the folder that holds each interface.
class IApplicationServices : public ServiceSlots {
public:
    // Only keeps the reference. Every slot is still empty at this point, so a service accessor
    // called before the first service is added throws.
    explicit IApplicationServices(AppProcess& process) : process_(process) {}
    // Virtual, so that deleting through this interface runs the subclass's destructor. Services
    // still alive when the base `~ServiceSlots` runs are destroyed there, after the subclass is
    // gone, so a concrete container has to call `DestroyServices` in its own destructor.
    virtual ~IApplicationServices() = default;

    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual bool IsEditor() const = 0;

    // The accessors from here to `GameConfig` read the process and not a slot, so even the
    // constructor of the first service can call them.
    AppProcess& Process() const { return process_; }
    Runtime& GetRuntime() const { return process_.GetRuntime(); }
    IPlatform& Platform() const { return process_.Platform(); }
    Scene& GetScene() const { return process_.GetScene(); }
    ZFramework& Framework() const { return process_.Framework(); }
    const Vantor::GameConfig& GameConfig() const { return process_.GameConfig(); }

    // foundation/
    IApplication& App() const { return Get<IApplication>(); }
    // The type is written `Vantor::AppStateService` because inside the class the plain name means
    // this method. The same holds for each accessor below that bears the name of its type.
    Vantor::AppStateService& AppStateService() const { return Get<Vantor::AppStateService>(); }
    Vantor::EventService& EventService() const { return Get<Vantor::EventService>(); }
    Vantor::RxService& Rx() const { return Get<Vantor::RxService>(); }
    Vantor::TimeService& TimeService() const { return Get<Vantor::TimeService>(); }

    // framework/
    Vantor::ZConfigsService& ZConfigsService() const { return Get<Vantor::ZConfigsService>(); }

    // state/
    IBoardService& BoardService() const { return Get<IBoardService>(); }
    IBoardsDataService& BoardsDataService() const { return Get<IBoardsDataService>(); }
    IGameStateService& GameStateService() const { return Get<IGameStateService>(); }
    IItems& Items() const { return Get<IItems>(); }
    ILocalStorageService& LocalStorageService() const { return Get<ILocalStorageService>(); }
    ICarPlayerPrefsService& PlayerPrefs() const { return Get<ICarPlayerPrefsService>(); }
    ISettingsService& SettingsService() const { return Get<ISettingsService>(); }

    // startup/
    ICountryDetectionService& CountryDetectionService() const { return Get<ICountryDetectionService>(); }
    IHttpService& HttpService() const { return Get<IHttpService>(); }
    IWwwService& WwwService() const { return Get<IWwwService>(); }
    ITranslationService& TranslationService() const { return Get<ITranslationService>(); }
    IUpdateService& UpdateService() const { return Get<IUpdateService>(); }

    // analytics/
    IAnalyticsService& AnalyticsService() const { return Get<IAnalyticsService>(); }
    IAppsFlyerService& AppsFlyerService() const { return Get<IAppsFlyerService>(); }

    // assets/
    Vantor::AnimationCurveService& AnimationCurveService() const { return Get<Vantor::AnimationCurveService>(); }
    // The slot is keyed by the class itself, not by an interface, so a double for it has to derive
    // from `AudioService`.
    Vantor::AudioService& AudioService() const { return Get<Vantor::AudioService>(); }
    ICarAnimationService& CarAnimationService() const { return Get<ICarAnimationService>(); }
    IMapFactoryService& MapFactoryService() const { return Get<IMapFactoryService>(); }
    Vantor::PrefabService& PrefabService() const { return Get<Vantor::PrefabService>(); }
    Vantor::BackgroundRenderer& RendererBackground() const { return Get<Vantor::BackgroundRenderer>(); }
    Vantor::SpriteService& SpriteFactoryService() const { return Get<Vantor::SpriteService>(); }
    Vantor::CarTweenService& TweenService() const { return Get<Vantor::CarTweenService>(); }
    IViewAnimationService& ViewAnimationService() const { return Get<IViewAnimationService>(); }

    // game/
    IBoardViewFactory& BoardViewFactory() const { return Get<IBoardViewFactory>(); }
    IGameService& GameService() const { return Get<IGameService>(); }

    // play/
    IBoostService& BoostService() const { return Get<IBoostService>(); }
    IItemService& ItemService() const { return Get<IItemService>(); }
    IUnlockService& UnlockService() const { return Get<IUnlockService>(); }

    // shop/
    IPayerStatsService& PayerStats() const { return Get<IPayerStatsService>(); }

private:
    // Not owned. It must outlive the container and its services, which can reach it through the
    // accessors until the last of them is destroyed.
    AppProcess& process_;
};

}  // namespace Vantor
