/*
 * Builds the state layer of a test container and fills it with the built-in settings and boards.
 * Services come first, then content, then the load of the game state, because each step uses what
 * the one before it left. Settings reach the services through `Replace`, and boards through the
 * provider of the local storage.
 */
#include "tests/app/support/test_state.h"

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/content/content_paths.h"
#include "app/common/model/game_config.h"
#include "app/foundation/app_state_service.h"
#include "app/state/boards_data_service.h"
#include "app/state/creation.h"
#include "app/state/episode_service.h"
#include "app/state/game_state/game_state_service.h"
#include "app/state/game_state/items.h"
#include "app/state/game_state/zeb_game_state_provider.h"
#include "app/state/settings_service.h"
#include "app/state/storage/car_player_pref_service.h"
#include "app/state/storage/local_storage_service.h"
#include "engine/platform/i_platform.h"
#include "shared/storage/compressed_json.h"
#include "tests/app/support/empty_cloud_profile.h"

namespace Vantor {

void AddStateWithNewPlayer(ICarServices& services, const EditSettings& edit) {
    AddStateServices(services);
    InstallBuiltInContent(services, edit);
    services.GameStateService().Load();
}

void AddStateServices(ICarServices& services) {
    services.Create<ICarPlayerPrefsService, CarPlayerPrefService>(services.Platform().Store(),
                                                                  services.GameConfig().scramblerKey,
                                                                  services.TimeService(), services.Platform().Random());
    // Kept as a reference because the boards data below connects through the same provider into
    // which `InstallBuiltInContent` saves the boards file.
    auto& storage = services.Create<ILocalStorageService, LocalStorageService>(
        services.Life(), services.Platform().Files(), services.Rx(), services.GameConfig().scramblerKey);
    services.Create<AppStateService>(services.Life(), services.Process(), AppStateService::Peers(services));
    services.Create<ISettingsService, SettingsService>(SettingsService::Peers(services));
    // Has to come before the game state provider, which takes `CloudProfile()` on the next line. A
    // profile that the test added earlier is kept.
    if (services.Find<ICloudProfile>() == nullptr) services.Create<ICloudProfile, EmptyCloudProfile>();
    auto& cloud = services.Create<IZEBGameStateProvider, ZEBGameStateProvider>(
        services.Life(), services.Platform().Files(), services.Process().Clock(), services.CloudProfile());
    // Receives the provider made above, and is itself handed on to `Items`, so these three cannot
    // change places.
    auto& state =
        services.Create<IGameStateService, GameStateService>(services.Life(), GameStatePeersOf(services), cloud);
    services.Create<IItems, Items>(services.TimeService(), state);
    services.Create<IBoardService, BoardService>(services.Life(), BoardPeersOf(services));
    // The callback is required but has nothing to do here, so it ignores its number.
    services.Create<IBoardsDataService, BoardsDataService>(SqlLiteConnectorFactory::CreateBoards(storage.Provider()),
                                                           services.Platform().Random(), [](int) {});
}

void InstallBuiltInContent(ICarServices& services, const EditSettings& edit) {
    const IFiles& resources = services.Platform().Resources();
    // The resource is compressed, so it is unpacked before it is saved under the file name that
    // the boards service defines.
    services.LocalStorageService().Provider().Save(Decompress(resources.Read(ResourcePaths::kBoards)),
                                                   IBoardsDataService::kFileName, FileFormat::db);
    // Each call reads a fresh copy, so an `edit` in one test does not carry over to another
    // container.
    auto settings = std::make_shared<Settings>(*JSON::Deserialize<Settings>(resources.Read(ResourcePaths::kSettings)));
    // An empty `edit`, the default, is skipped. It runs before `Replace`, so whoever reads the
    // settings from the service sees them already changed.
    if (edit) edit(*settings);
    services.SettingsService().Replace(std::move(settings));
    // Only now, so that a test may keep fewer boards than the episodes need.
    if (services.Find<IEpisodeService>() == nullptr)
        services.Create<IEpisodeService, EpisodeService>(services.SettingsService(), services.GameStateService());
}

}  // namespace Vantor
