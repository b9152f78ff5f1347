#include "tools/bake/content/content_step.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "app/common/model/build_config.h"
#include "app/common/model/content/addressable_catalog.h"
#include "app/common/model/content/content_paths.h"
#include "app/common/model/content/versions.h"
#include "app/common/model/game_config.h"
#include "app/content/model/settings.h"
#include "shared/app_version.h"
#include "shared/storage/compression.h"
#include "tools/bake/content/strict_reader.h"
#include "tools/bake/content/tables.h"
#include "tools/bake/content/texts.h"
#include "tools/common/file_tree.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using namespace Vantor;

/// Bytes, by path inside the data folder.
using Files = std::map<fs::path, std::string>;

/// The app that this content is baked for, and the storage folders of the environments that serve it: its own
/// first, then those that `environments.json` names.
struct Release {
    std::string appVersion;
    std::vector<fs::path> storages;
};

Release ReadRelease(const fs::path& content) {
    const fs::path config = content / "config";
    const auto build = JSON::Read<BuildConfig>(ReadJsonFile(config / "build.json").Root());
    const auto game = JSON::Read<GameConfig>(ReadJsonFile(config / "Parameters" / (build.env + ".json")).Root());
    Release release{build.clientVersion.empty() ? std::string(BuildVersion()) : build.clientVersion, {}};
    std::vector<std::string> environments{game.clusterEnv};
    if (fs::is_regular_file(content / "environments.json")) {
        for (std::string& other : ReadFileStrictly<std::vector<std::string>>(content / "environments.json")) {
            const bool named = !other.empty() && std::ranges::all_of(other, [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
            });
            if (!named) throw std::runtime_error("environments.json: \"" + other + "\" is no folder name");
            if (std::ranges::find(environments, other) == environments.end()) environments.push_back(std::move(other));
        }
    }
    for (const std::string& environment : environments) {
        release.storages.push_back(fs::path(StoragePaths::kRoot) / environment / release.appVersion);
    }
    return release;
}

/// What the source leaves out is filled in so that this app is asked neither to update nor to look for new levels.
std::string MakeVersions(const fs::path& file, const std::string& appVersion, const std::string& content) {
    auto versions = ReadFileStrictly<Versions>(file);
    versions.fingerprint = GetSha256Hash(content);
    versions.applicationVersion = appVersion;
    if (versions.bundleVersion.empty()) versions.bundleVersion = appVersion;
    return JSON::Stringify(versions);
}

/// Each file is named after a remote feature and lists the results that a device starts with.
std::string JoinFeatures(const fs::path& folder) {
    OrderedMap<std::string, std::vector<std::string>> features;
    for (const auto& file : Tools::FilesBelow(folder, ".json")) {
        const JsonDocument results = ReadJsonFile(folder / file);
        for (const JsonReader& result : results.Root().Items()) features[file.stem().string()].push_back(result.Text());
    }
    return JSON::Stringify(features);
}

/// Each file holds the members of `Settings` that its variant of the content replaces.
void AddVariants(Files& files, const fs::path& folder) {
    for (const auto& file : Tools::FilesBelow(folder, ".json")) {
        const JsonDocument variant = ReadJsonFile(folder / file);
        ReadStrictly<Settings>(variant.Root());
        files[ResourcePaths::Variant(file.stem().string())] = variant.Root().Text();
    }
}

/// The best compression is the slow part of this step, so a file that already inflates to `bytes` is reused.
std::string CompressLike(const fs::path& previous, const std::string& bytes) {
    if (!fs::is_regular_file(previous)) return Compress(bytes);
    try {
        std::string stream = ReadFile(previous);
        return Decompress(stream) == bytes ? stream : Compress(bytes);
    } catch (const EncodingError&) {
        return Compress(bytes);
    }
}

void AddResources(Files& files, const Folders& folders, const Release& release) {
    using namespace ResourcePaths;
    const fs::path& content = folders.content;
    const Levels levels = ReadLevels(content / "levels");
    files[kSettings] = CompressLike(folders.out / kSettings, JoinTables(content / "tables", levels));
    files[kBoards] = CompressLike(folders.out / kBoards, MakeBoardDatabase(levels));
    files[kRemoteFeatures] = JoinFeatures(content / "features");
    files[kVersions] = MakeVersions(content / "versions.json", release.appVersion,
                                    files[kSettings] + files[kBoards] + files[kRemoteFeatures]);
    AddVariants(files, content / "variants");
    files[kCurrency] = JSON::Stringify(ReadFileStrictly<OrderedMap<std::string, double>>(content / "currency.json"));
    for (const auto& [code, text] : JoinTexts(content / "texts")) files[Texts(code)] = text;
}

void AddStorage(Files& files, const fs::path& content, const fs::path& storage) {
    using namespace StoragePaths;
    const JsonDocument tests = ReadJsonFile(content / "tests.json");
    files[storage / kVersions] = files.at(ResourcePaths::kVersions);
    files[storage / kBoards] = files.at(ResourcePaths::kBoards);
    files[storage / kTests] = tests.Root().Text();

    // One document serves every test: the game picks a test's boards by their `testId`.
    const std::string& settings = files.at(ResourcePaths::kSettings);
    files[storage / SettingsFor(-1)] = settings;
    for (const AbTest& test : ReadStrictly<std::vector<AbTest>>(tests.Root()))
        files[storage / SettingsFor(test.id)] = settings;
}

/// Templates (.json) and pictures (.png), each under the key of its name.
void AddAddressables(Files& files, const fs::path& folder, const fs::path& storage) {
    const fs::path served = storage / AddressableCatalog::kFolder;
    AddressableCatalog catalog;
    for (const auto& [extension, kind] : {std::pair{".json", "Template"}, {".png", "Sprite"}}) {
        for (const auto& file : Tools::FilesBelow(folder, extension)) {
            const std::string& bytes = files[served / file] = ReadFile(folder / file);
            catalog.assets.push_back({fs::path(file).replace_extension(), kind,
                                      AddressableCatalog::kRemoteUrl + file.string(), std::ssize(bytes),
                                      GetSha256Hash(bytes)});
        }
    }
    files[served / AddressableCatalog::kFile] = JSON::Stringify(catalog);
}

/// Removes the files directly in a folder that end in `suffix` and whose source has gone.
void RemoveStale(const Files& files, const fs::path& out, const fs::path& folder, std::string_view suffix) {
    for (const auto& entry : fs::directory_iterator(out / folder)) {
        const fs::path name = entry.path().filename();
        if (name.string().ends_with(suffix) && !files.contains(folder / name)) fs::remove(entry.path());
    }
}

}  // namespace

int BakeContent(const Folders& folders) {
    const Release release = ReadRelease(folders.content);
    Files files;
    AddResources(files, folders, release);
    for (const fs::path& storage : release.storages) {
        AddStorage(files, folders.content, storage);
        AddAddressables(files, folders.content / "addressables", storage);
    }

    int written = 0;
    for (const auto& [path, bytes] : files) {
        if (Tools::WriteIfChanged(folders.out / path, bytes)) ++written;
    }
    RemoveStale(files, folders.out, {}, ResourcePaths::kLocalizationSuffix);
    for (const fs::path& storage : release.storages) RemoveStale(files, folders.out, storage, ".bin");
    return written;
}

}  // namespace Bake
