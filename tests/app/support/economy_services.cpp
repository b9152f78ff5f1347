/*
 * Builds the play economy in a test container and can bring it to the state after a finished first
 * update. The update service defined here does its whole run inside `Load`, so a test has no
 * loading to wait for. Services that listen to the update have to be created before `Load` is
 * called, which is why `AddEconomyWithNewPlayer` calls it last.
 */
#include "tests/app/support/economy_services.h"

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/creation.h"
#include "app/play/economy/coins_service.h"
#include "app/play/economy/item_service.h"
#include "app/play/progress/level_score_service.h"
#include "app/play/progress/level_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "tests/app/support/absent/absent_services.h"

namespace Vantor {

namespace {

/// Downloads nothing, and is through at every run.
class NoDownloads final : public IDownloadAddressablesPromise {
public:
    // Throws, so that a test which does reach a download fails at that point and does not wait for
    // an answer that will not come.
    void Download(const AddressableRequestMetadata&) override { throw std::logic_error("It has nothing to download"); }
    void Finish(const AddressableDownloadResult&) override { throw std::logic_error("It has nothing to download"); }
    Event<bool>& OnCompleted() override { return onCompleted_; }

private:
    Event<bool> onCompleted_;
};

// Runs the update as one synchronous pass. It owns its download promise, so the reference it
// returns stays valid as long as the service.
class InstantUpdateService final : public IUpdateService {
public:
    Event<>& OnUpdate() override { return onUpdate_; }
    Event<>& OnComplete() override { return onComplete_; }
    Event<std::function<void()>>& OnShowConnect() override { return onShowConnect_; }
    // There is no progress object to return a reference to, so asking for one is an error.
    ILoadingProgress& ExecutorProvider() override { throw std::logic_error("It has no steps"); }
    IDownloadAddressablesPromise& DownloadAddressablesPromise() override { return downloads_; }

    // The order is what listeners rely on: the update begins, the downloads report `true`, and
    // only then is the whole complete. All three events have been raised when `Load` returns.
    void Load() override {
        onUpdate_.Invoke();
        downloads_.OnCompleted().Invoke(true);
        onComplete_.Invoke();
    }

private:
    Event<> onUpdate_;
    Event<> onComplete_;
    Event<std::function<void()>> onShowConnect_;
    NoDownloads downloads_;
};

}  // namespace

// The content goes in before the game state is loaded, and the economy is created before both, so
// its services exist when the settings are replaced and the state is loaded.
void AddEconomyWithNewPlayer(ICarServices& services, const EditSettings& edit) {
    AddStateServices(services);
    AddAbsentServices(services);
    AddEconomyServices(services);
    InstallBuiltInContent(services, edit);
    services.GameStateService().Load();
    services.UpdateService().Load();
}

// Keeps an update service that the test added earlier, so calling this again, as
// `AddEconomyServices` does, changes nothing.
void AddInstantUpdateService(ICarServices& services) {
    if (services.Find<IUpdateService>() == nullptr) services.Create<IUpdateService, InstantUpdateService>();
}

void AddEconomyServices(ICarServices& services) {
    AddInstantUpdateService(services);
    CreateLevelService(services);
    CreateUnlockService(services);
    CreateLifeService(services);
    CreateBoostService(services);
    services.Create<IItemService, ItemService>(services.Life(), services.GameStateService(), services.Items(),
                                               services.Rx(), services.TimeService());
    CreateRewardService(services);
    CreateFuelService(services);
    services.Create<ICoinsService, CoinsService>(services.Life(), services.GameStateService());
    services.Create<ILevelScoreService, LevelScoreService>(services.BoardService(), services.GameStateService());
    CreateEndlessLevelsService(services);
    CreateGrandPrixEndlessLevelService(services);

    // The tick's own argument is ignored: the step comes from `TimeService`, read once, so lives
    // and fuel advance by the same amount. The callback refers to the container and is bound to
    // its lifetime.
    services.Rx().Update(services.Life(), [&services](std::int64_t) {
        const float deltaTime = services.TimeService().DeltaTime();
        services.LifeService().Update(deltaTime);
        services.Fuel().Update(deltaTime);
    });
}

}  // namespace Vantor
