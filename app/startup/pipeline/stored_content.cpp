/*
 * Unpacks, checks and stores the settings and the board database as one pair. `Install` unpacks
 * both halves on workers first and writes them only when both are good, and `InstallBuiltIn` feeds
 * it the copies from the app's resources. `Exists` accepts nothing less than both files, so
 * removing the boards is enough to make the whole pair count as missing. `SetAsideDamagedBoards`
 * and the failure path of `Install` both rely on that.
 */
#include "app/startup/pipeline/stored_content.h"

#include <fmt/format.h>

#include "app/assets/resources_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/common/model/content/content_paths.h"
#include "app/common/model/game_config.h"
#include "app/content/model/settings.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/startup/report_failure.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "shared/log.h"
#include "shared/storage/compression.h"
#include "shared/storage/sqlite.h"

namespace Vantor {

// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): the services outlive `lifetime`.

namespace {

struct UnpackedSettings {
    std::string json;
    // Parsing proves that the text is valid and also gives the object that `Install` returns, so
    // the stored file need not be read again.
    std::shared_ptr<Settings> parsed;
};

Task<UnpackedSettings> UnpackSettings(LifetimeRef lifetime, ICarServices& services, std::string packed) {
    const Measured measured(services.Process().Measurements(), "SettingsDeserialize");
    // The packed bytes move into the job, which therefore owns its input and does not depend on
    // this coroutine's parameter.
    co_return co_await services.Rx().ComputeAsync(lifetime, [packed = std::move(packed)] {
        try {
            const std::string json = Decompress(packed);
            return UnpackedSettings{json, std::make_shared<Settings>(JSON::Parse<Settings>(json))};
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string("Settings deserialization failed\n") + error.what());
        }
    });
}

Task<std::string> UnpackBoards(LifetimeRef lifetime, ICarServices& services, std::string packed) {
    const Measured measured(services.Process().Measurements(), "DecompressingBoards");
    co_return co_await services.Rx().ComputeAsync(lifetime, [packed = std::move(packed)] {
        std::string database = Decompress(packed);
        // This cheap look at the file header catches wrong content before it is written. It does
        // not prove that the pages or levels are readable; `CheckBoards` does that.
        if (!database.starts_with("SQLite format 3")) throw std::runtime_error("The boards are no database");
        return database;
    });
}

/// Throws unless every page of the database and every level in it can be read.
void CheckBoards(const std::filesystem::path& file) {
    SqliteDatabase database(file, SqliteDatabase::Access::ReadOnly);
    const auto verdict = database.Query("PRAGMA quick_check");
    // SQLite answers a sound database with the single row "ok", and otherwise with rows that
    // describe the problems.
    if (verdict.empty() || verdict.front().values.front() != SqliteDatabase::Value("ok")) {
        throw SqliteError(file.string() + ": the database is damaged");
    }
    const auto rows = database.Query("SELECT id, data FROM boards");
    // An intact database without levels is refused as well, since nothing could be played from it.
    if (rows.empty()) throw SqliteError(file.string() + ": there are no boards");
    // The parsed boards are thrown away. Parsing matters for its exception, which names the board
    // by its id.
    for (const SqliteDatabase::Row& row : rows)
        BoardData::Parse(row.Text(1), "board " + std::to_string(row.Integer(0)));
}

}  // namespace

bool StoredContent::Exists(const ICarServices& services) {
    ILocalStorageService& storage = services.LocalStorageService();
    return storage.DoesExist<Settings>(GameConfig::kSpreadsheetSettingsFile) &&
           storage.Provider().DoesExist(IBoardsDataService::kFileName, FileFormat::db);
}

Task<> StoredContent::SetAsideDamagedBoards(LifetimeRef lifetime, ICarServices& services) {
    ILocalStorageProvider& provider = services.LocalStorageService().Provider();
    const std::string_view name = IBoardsDataService::kFileName;
    if (!provider.DoesExist(name, FileFormat::db)) co_return;
    try {
        // The path is worked out before the job starts, so the worker needs no service, just its
        // own copy of the path.
        co_await services.Rx().ThreadAsync(lifetime,
                                           [file = provider.GetFilePath(name, FileFormat::db)] { CheckBoards(file); });
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Setting the damaged board database aside: {}", error.what()));
        provider.SetAside(name, FileFormat::db);
    }
}

Task<std::shared_ptr<Settings>> StoredContent::Install(LifetimeRef lifetime, ICarServices& services, Packed packed) {
    // Both halves are unpacked before either is written, so a damaged download leaves the stored
    // pair untouched.
    UnpackedSettings settings = co_await UnpackSettings(lifetime, services, std::move(packed.settings));
    std::string boards = co_await UnpackBoards(lifetime, services, std::move(packed.boards));

    ILocalStorageService& storage = services.LocalStorageService();
    const std::string boardsFile(IBoardsDataService::kFileName);
    // The two writes are started together, and both are awaited before the results are judged. A
    // write still under way could otherwise bring back the file that is deleted below.
    const auto settingsWrite =
        storage.SaveUncompressedAsync<Settings>(std::move(settings.json), GameConfig::kSpreadsheetSettingsFile);
    const auto boardsWrite = storage.Provider().SaveAsync(std::move(boards), boardsFile, FileFormat::db);
    const bool wroteSettings = co_await settingsWrite;
    const bool wroteBoards = co_await boardsWrite;
    // If neither write succeeded, the old pair still matches and stays. If the settings were
    // written and the boards were not, new settings would stand beside old boards, so the boards
    // are deleted and `Exists` gives false.
    if (wroteSettings && wroteBoards) co_return settings.parsed;

    // One new file beside an old one must not pass for a pair.
    if (wroteSettings || wroteBoards) storage.Provider().Delete(boardsFile, FileFormat::db);
    throw std::runtime_error("The content cannot be written");
}

Task<std::shared_ptr<Settings>> StoredContent::InstallBuiltIn(LifetimeRef lifetime, ICarServices& services) {
    const Measured measured(services.Process().Measurements(), "SaveResourcesSettingsAndBoards");
    try {
        const ResourcesService& resources = services.Resources();
        auto settings = co_await Install(
            lifetime, services,
            {resources.LoadBytes(ResourcePaths::kSettings), resources.LoadBytes(ResourcePaths::kBoards)});
        // The test id and the version are recorded after the install has succeeded. A failed
        // install throws past these lines, and the records go on describing the content that was
        // there before.
        services.PlayerPrefs().SaveInt(kDownloadedTestIdKey, 0);
        services.Version().UpdateSettingsVersion(false);
        co_return settings;
    } catch (...) {
        ReportException(services.Framework(), services.Life(), "No boards or settings found in resources");
    }
    co_return nullptr;
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace Vantor
