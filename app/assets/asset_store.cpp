/*
 * Finds assets in a catalog and brings their bytes from the disk or the network. The stored
 * catalog is adopted at construction and may be replaced by a newer one from the server; an entry
 * located in it then leads to a file that is named by its checksum. Bytes are compared with the
 * entry's size and checksum both after a download and on each read from the disk. Failures end in
 * an empty result, and the catalog in use stays.
 */
#include "app/assets/asset_store.h"

#include "app/common/model/build_config.h"
#include "app/common/model/game_config.h"
#include "engine/platform/i_platform.h"
#include "shared/encoding.h"
#include "shared/list.h"
#include "shared/log.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

std::string CachePath(const std::string& name) {
    return AddressableCatalog::kFolder + name;
}

// The checksum becomes a file name in `CachePath`, so only 64 lower-case hex digits pass, which
// leaves no room for a separator or a dot.
bool IsChecksum(const std::string& text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool Matches(const AssetStore::Entry& entry, std::string_view bytes) {
    // The size is compared first, which spares hashing bytes of the wrong length.
    return std::ssize(bytes) == entry.size && GetSha256Hash(bytes) == entry.sha256;
}

}  // namespace

AssetStore::AssetStore(AppProcess& process) : process_(process) {
    const IFiles& files = process.Platform().Files();
    const std::string path = CachePath(AddressableCatalog::kFile);
    if (files.Exists(path)) Log::Catch("Cannot read the asset catalog", [&] { AdoptCatalog(files.Read(path)); });
}

Task<> AssetStore::UpdateCatalog(LifetimeRef lifetime) {
    auto request = RequestFor(std::string(AddressableCatalog::kRemoteUrl) + AddressableCatalog::kFile);
    if (!request) co_return;
    request->timeoutSeconds = GameConfig::kHttpTimeout / 1000.0F;
    request->maxBodyBytes = Engine::kSmallAnswerBytes;  // it is read on the main thread
    const HttpResponse response = co_await process_.Platform().Http().Fetch(lifetime, std::move(*request));
    // Written only after it has parsed, so an unusable answer leaves the stored catalog for the
    // next start.
    if (response.Ok() && AdoptCatalog(response.body)) Store(AddressableCatalog::kFile, response.body);
}

std::optional<AssetStore::Entry> AssetStore::Locate(const AddressableItem& item) const {
    const Entry* entry = List::Find(
        catalog_.assets, [&](const Entry& e) { return e.key == item.name && e.kind == EnumName(item.type); });
    return entry != nullptr ? std::optional(*entry) : std::nullopt;
}

// Reads and hashes the whole file at each call, which `DownloadSize` does too. A damaged file
// counts as absent, so `Load` fetches it again and writes over it under the same name.
std::optional<std::string> AssetStore::ReadStored(const Entry& entry) const {
    const IFiles& files = process_.Platform().Files();
    if (!files.Exists(CachePath(entry.sha256))) return std::nullopt;
    std::string bytes;
    const bool read =
        Log::Catch("Cannot read a downloaded asset", [&] { bytes = files.Read(CachePath(entry.sha256)); });
    return read && Matches(entry, bytes) ? std::optional(std::move(bytes)) : std::nullopt;
}

// `entry` is taken by value because the coroutine uses it after the wait, when the catalog may
// have been replaced. `onProgress` must hold a function, as it is called unchecked; it is not
// called when the disk has the file.
Task<std::optional<std::string>> AssetStore::Load(LifetimeRef lifetime, Entry entry,
                                                  std::function<void(std::int64_t)> onProgress) {
    if (auto stored = ReadStored(entry)) co_return stored;
    auto request = RequestFor(entry.location);
    if (!request) co_return std::nullopt;
    request->onProgress = [onProgress](std::int64_t received, std::int64_t) { onProgress(received); };
    HttpResponse response = co_await process_.Platform().Http().Fetch(lifetime, std::move(*request));
    if (!response.Ok() || !Matches(entry, response.body)) {
        Log::Warning("The download of " + entry.key + " failed");
        co_return std::nullopt;
    }
    // Stored before the body is moved out to the caller.
    Store(entry.sha256, response.body);
    co_return std::move(response.body);
}

std::optional<Engine::HttpRequest> AssetStore::RequestFor(const std::string& location) const {
    const GameConfig& config = process_.GameConfig();
    const std::string release = config.GetAWSStorageURL(process_.BuildConfig().clientVersion);
    Engine::HttpRequest request{.url = location, .maxBodyBytes = Engine::kContentAnswerBytes};
    if (location.starts_with(AddressableCatalog::kRemoteUrl)) {
        std::string file = ReplaceAll(location, AddressableCatalog::kRemoteUrl, "");
        // Leading slashes go, so that the file joins the folder with no doubled separator.
        file.erase(0, file.find_first_not_of("/\\"));
        // Escaping also turns the slashes into "%2F"; they are put back because they separate
        // folders here.
        request.url = release + AddressableCatalog::kFolder + ReplaceAll(EscapeUrl(file), "%2F", "/");
    }
    // Unescaped first and then split, so that ".." is found as a segment even when it or its
    // separators were written as escapes or with backslashes.
    const auto segments = Split(ReplaceAll(UnescapeUrl(request.url), "\\", "/"), '/');
    if (!IsWebAddress(request.url) || List::Contains(segments, "..")) return std::nullopt;
    // Judged by the final address, so a location that spells out the release address gets the
    // header just as one under `kRemoteUrl` does.
    if (request.url.starts_with(release) && !config.storageApiSecret.empty()) {
        request.headers.emplace_back("Authorization", config.storageApiSecret);
    }
    return request;
}

bool AssetStore::AdoptCatalog(std::string_view text) try {
    // If parsing throws, the assignment never happens and the previous catalog remains.
    catalog_ = JSON::Parse<AddressableCatalog>(text, {}, AddressableCatalog::kFile);
    constexpr std::int64_t kMaxSize = 1 << 30;
    std::erase_if(catalog_.assets, [](const Entry& entry) {
        // Bad entries are dropped one by one and the rest stay usable. A size of exactly
        // 1073741824 bytes is still accepted.
        return !IsChecksum(entry.sha256) || entry.size < 0 || entry.size > kMaxSize;
    });
    return true;
} catch (const JsonError& error) {
    Log::Warning(error.what());
    return false;
}

// What cannot be stored still serves for this run.
void AssetStore::Store(const std::string& name, std::string_view bytes) {
    Log::Catch("Cannot store a download", [&] { process_.Platform().Files().Write(CachePath(name), bytes); });
}

}  // namespace Vantor
