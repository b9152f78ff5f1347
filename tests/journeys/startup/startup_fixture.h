/*
 * Sets up a start of the game against a server whose content a test can change. A ServerFolder
 * copies the baked storage into a temporary folder, rewrites settings and versions there, and
 * hands the folder to a backend through Options(). Launched then runs the game until loading
 * completes, and its getters read the state that came out. Publishing a known refill price and
 * comparing it with RefillCost() shows which settings won. Passing one Device to several launches
 * gives them the same data folder.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/content/content_paths.h"
#include "app/common/model/content/versions.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/app_version.h"
#include "shared/storage/compressed_json.h"
#include "shared/text.h"
#include "tests/journeys/support/loading.h"

namespace Vantor {

constexpr char kGrandPrixFeature[] = R"([{"startDate": "2026-01-01", "endDate": "2027-01-01",
    "activationDates": [{"fromDate": "2026-01-01", "toDate": "2027-01-01"}]}, {"minimumLevel": 3}])";

/// A server's data folder, with its own copy of the baked storage for a test to change.
struct ServerFolder {
    ServerFolder() {
        namespace fs = std::filesystem;
        fs::copy(BakedDataFolder() / StoragePaths::kRoot, root / StoragePaths::kRoot, fs::copy_options::recursive);
        content = root / StoragePaths::kRoot / "live" / BuildVersion();  // the environment the game starts in
    }

    // The secret comes from Online(), which the backend constructor of Launched also launches
    // with, so both sides agree on it.
    Server::BackendOptions Options() const { return {Online().serverSecret, root.Path()}; }

    void EditVersions(const std::function<void(Versions&)>& edit) const {
        auto versions = JSON::Parse<Versions>(ReadFile(content / StoragePaths::kVersions));
        edit(versions);
        WriteFile(content / StoragePaths::kVersions, JSON::Stringify(versions));
    }

    /// Raises the version. The price of a refill tells the test which settings are in use.
    void Publish(int refillCost, int testId = -1) const {
        Publish([refillCost](Settings& settings) { settings.parameters->at(0)->refillCost = refillCost; }, testId);
    }
    // The edit starts from the settings of -1 whatever testId is: publishing for test 3 writes a
    // separate file and leaves the default one as it was, while repeated publishing for -1 builds
    // on the earlier edits. The version goes up last, once the settings are written.
    void Publish(const std::function<void(Settings&)>& edit, int testId = -1) const {
        auto settings = JSON::Deserialize<Settings>(ReadFile(content / StoragePaths::SettingsFor(-1))).value();
        edit(settings);
        WriteFile(content / StoragePaths::SettingsFor(testId), Compress(JSON::Stringify(settings)));
        EditVersions([](Versions& versions) { ++versions.version; });
    }

    void SetFeature(const std::string& name, std::string_view json) const {
        WriteFile(root / "features" / (name + ".json"), json);
    }

    TemporaryFolder root;
    std::filesystem::path content;
};

// Reads the baked folder itself, not a ServerFolder's copy, so Publish never changes this price.
inline int BuiltInRefillCost() {
    const auto settings = JSON::Deserialize<Settings>(ReadFile(BakedDataFolder() / ResourcePaths::kSettings));
    return settings.value().parameters->at(0)->refillCost;
}

/// One run of the game, from its launch to the end of loading.
class Launched : public RunningGame {
public:
    using Prepare = std::function<void(Launched&)>;

    // The subscription and prepare both come before the wait, so neither can miss the frames that
    // it runs. The inner handler is tied to the services' life and holds this, so it can go on
    // counting completions after the constructor returns.
    explicit Launched(const HeadlessOptions& options, const LaunchSettings& launch = {}, const Prepare& prepare = {})
        : RunningGame(options, launch) {
        const Lifetime starting;
        App().OnServicesReady().Subscribe(starting, [&](ICarServices& services) {
            services.UpdateService().OnComplete().Subscribe(services.Life(), [this] { ++completions; });
        });
        if (prepare) prepare(*this);
        WaitUntil([this] { return completions > 0; }, "the end of loading", kLoadingFrameLimit);
    }

    Launched(const HeadlessOptions& options, const Server::Backend& backend)
        : Launched(options, Online(), [&](Launched& game) { game.Serve(backend); }) {}

    int RefillCost() { return ApplicationServices().SettingsService().GetParameters().refillCost; }
    GameState& State() { return ApplicationServices().GameStateService().GameState(); }
    int Stage() { return ApplicationServices().UpdateService().ExecutorProvider().LoadingStage(); }

    // Looks up the first board row of the content in use; at(0) throws if there are no boards.
    bool HasFirstLevel() {
        const int id = RowsOf(ApplicationServices().SettingsService().Content().boards).at(0)->id;
        return ApplicationServices().BoardsDataService().GetData(id) != nullptr;
    }

    // Counts repeated requests separately, and matches the part anywhere in the URL.
    auto RequestsFor(std::string_view part) {
        const auto& requests = Platform().Http().Requests();
        return std::count_if(requests.begin(), requests.end(),
                             [&](const HttpRequest& request) { return Jastrel::Shared::Contains(request.url, part); });
    }

    int completions = 0;
};

/// A data folder that is kept from one launch to the next.
struct Device {
    operator HeadlessOptions() const { return {.dataFolder = folder.Path()}; }

    TemporaryFolder folder;
};

}  // namespace Vantor
