/*
 * Measures, downloads and caches sprites and templates that do not ship with the app. GetMetadata
 * finds out which items exist and how large they are, and also switches downloading on;
 * DownloadMultiple then fetches what is not cached yet. A batch reaches the cache only as a whole,
 * and the TryGet methods read from there. The work runs as coroutines bound to the service's
 * lifetime, with progress and result delivered through a shared handle.
 */
#include "app/assets/addressable_service.h"

#include "app/assets/prefetch.h"
#include "app/assets/splash_screen_popup_sprite_loader.h"
#include "app/common/contracts/app_process.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/runtime/runtime.h"
#include "shared/list.h"
#include "shared/log.h"

namespace Vantor {

namespace {

constexpr int kProgressPeriodMs = 100;

// Apart from the built-in templates, so that a download never hides one.
std::string TemplatePath(const std::string& name) {
    return "Downloaded/" + name;
}

}  // namespace

AddressableService::AddressableService(LifetimeRef lifetime, AppProcess& process, IApplication& app, Peers peers)
    : process_(process), app_(app), peers_(peers), store_(process), lifetime_(lifetime) {}

void AddressableService::Init() {
    peers_.settings->OnSettingsSet().Subscribe(lifetime_, [this] {
        // The schedule is worked out anew each time the settings are set and saved under one key.
        const auto schedule =
            SplashScreensSettings::GetAllSplashScreensFromSettings(peers_.settings->Content(), peers_.time->Time());
        peers_.prefs->SaveEncrypted(SplashScreensSettings::kKey, schedule);
    });
}

void AddressableService::GetMetadataForAll(LifetimeRef lifetime, MetadataCallback onCompleted) {
    GetMetadata(std::move(lifetime), GetItemsToPrefetch(peers_.prefetch), std::move(onCompleted));
}

void AddressableService::GetMetadata(LifetimeRef lifetime, std::vector<AddressableItem> items,
                                     MetadataCallback onCompleted) {
    // DownloadMultiple starts a real download only once this is set, so metadata has to be
    // requested first.
    isActive_ = true;
    // The continuation hangs on the service's lifetime and the callback on the caller's. If the
    // caller is gone by then, its callback is skipped but onMetadataDownloaded_ still fires.
    Measure(std::move(items))
        .Then(lifetime_, [this, lifetime, onCompleted](const AddressableRequestMetadata& metadata) {
            if (onCompleted && lifetime.Alive()) onCompleted(metadata);
            onMetadataDownloaded_.Invoke(metadata);
        });
}

Task<AddressableRequestMetadata> AddressableService::Measure(std::vector<AddressableItem> items) {
    // Asking for nothing succeeds with zero bytes and does not touch the catalog. Asking only for
    // unknown items ends with success false.
    if (items.empty()) co_return AddressableRequestMetadata{.success = true};
    // The update is kept, so later calls wait for the same one and do not start another. Offline
    // it stays unset: this call goes on with the catalog at hand, and the next one tries again.
    if (!catalogUpdate_ && app_.InternetReachable()) catalogUpdate_ = store_.UpdateCatalog(lifetime_);
    co_await catalogUpdate_.value_or(CompletedTask());

    AddressableRequestMetadata metadata;
    for (AddressableItem& item : items) {
        const auto entry = store_.Locate(item);
        // An unknown item is left out and does not fail the rest. If two of three items are found,
        // with 100 and 50 bytes to fetch, the result lists two items, 150 bytes and success.
        if (!entry) continue;
        metadata.totalBytes += store_.DownloadSize(*entry);
        metadata.items.push_back(std::move(item));
    }
    metadata.success = !metadata.items.empty();
    co_return metadata;
}

std::shared_ptr<AddressableDownloadHandle> AddressableService::DownloadMultiple(std::vector<AddressableItem> requests) {
    const auto* splash = process_.Find<SplashScreenPopupSpriteLoader>();
    std::erase_if(requests, [&](const AddressableItem& item) {
        return IsCached(item.name) || (splash != nullptr && splash->Holds(item.name));
    });
    auto handle = std::make_shared<AddressableDownloadHandle>();
    // When everything is cached or held by the splash screen, the handle is already complete.
    // Otherwise a download starts if isActive_ is set; if not, the handle's result is left
    // unassigned.
    if (requests.empty()) {
        handle->result = CompletedTask(AddressableDownloadResult{.succeeded = true});
    } else if (isActive_) {
        handle->result = Download(std::move(requests), handle);
    }
    return handle;
}

Task<AddressableDownloadResult> AddressableService::Download(std::vector<AddressableItem> items,
                                                             std::shared_ptr<AddressableDownloadHandle> handle) {
    // By the next frame the handle has its result, and the caller its listeners.
    co_await peers_.rx->WaitForFramesAsync(lifetime_, 1);
    std::vector<AssetStore::Entry> entries;
    for (const AddressableItem& item : items) {
        const auto entry = store_.Locate(item);
        // One missing entry rejects the whole batch before any bytes are loaded.
        if (!entry) co_return AddressableDownloadResult::Invalid();
        entries.push_back(*entry);
    }
    // At least 1, so that entries of size zero cannot cause a division by zero in the report.
    const auto total = static_cast<float>(std::max<std::int64_t>(List::Sum(entries, &AssetStore::Entry::size), 1));
    std::int64_t finished = 0;
    std::int64_t received = 0;
    const Lifetime running(lifetime_);
    const auto report = [&](std::int64_t) {
        // With entries of 300 and 100 bytes, the first done and 50 bytes of the second in, this
        // reports 350 / 400 = 0.875. The cap holds progress at 1 should more bytes arrive than the
        // sizes promise.
        handle->onProgressChanged.Invoke(std::min(static_cast<float>(finished + received) / total, 1.0F));
    };
    // Bound to running, because the report refers to finished and received. Both are declared
    // before running and so outlive it.
    peers_.rx->IntervalMilliseconds(running, report, kProgressPeriodMs);

    std::vector<Loaded> loaded;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto bytes = co_await store_.Load(running, entries[i], [&](std::int64_t count) { received = count; });
        // A failed load drops the items already loaded too, since nothing is cached until the loop
        // is done.
        if (!bytes) co_return AddressableDownloadResult::Invalid();
        finished += entries[i].size;
        // Must follow the addition above, or the finished entry would count twice until the next
        // load reports.
        received = 0;
        loaded.push_back({items[i], std::move(*bytes)});
    }
    co_return AddressableDownloadResult{.succeeded = Cache(loaded)};
}

// Sprites first, since the templates may show them. Each template is built once, so that a bad one fails here and
// not in the middle of a popup.
bool AddressableService::Cache(const std::vector<Loaded>& loaded) try {
    Runtime& runtime = process_.GetRuntime();
    // Filled apart from cache_, so an exception halfway leaves the cache as it was. Sprites and
    // templates already added to the runtime stay there.
    std::map<std::string, Asset, std::less<>> assets;
    for (const auto& [item, bytes] : loaded) {
        if (item.type != AssetKind::Sprite) continue;
        const Sprite sprite = runtime.Sprites().Decode(bytes, item.name);
        // A sprite already registered under this name is kept, and Add is skipped.
        if (!runtime.Sprites().Find(item.name)) runtime.Sprites().Add(item.name, sprite);
        assets.emplace(item.name, sprite);
    }
    for (const auto& [item, bytes] : loaded) {
        if (item.type != AssetKind::Template) continue;
        runtime.Templates().Add(TemplatePath(item.name), bytes);
        runtime.Templates().InstantiateInactive(TemplatePath(item.name)).Destroy();
        // A template is cached as its path, not its bytes, and TryGetTemplateFromCache returns
        // that path.
        assets.emplace(item.name, TemplatePath(item.name));
    }
    // Merging moves over only names the cache lacks; an existing entry wins over the new one.
    cache_.merge(assets);
    return true;
} catch (const std::exception& error) {
    Log::Warning(std::string("A downloaded asset is unusable: ") + error.what());
    // The caller sees this as a finished download whose result has succeeded set to false.
    return false;
}

std::optional<std::string> AddressableService::TryGetTemplateFromCache(std::string_view name) const {
    const auto found = cache_.find(name);
    // A name cached as a sprite gives null here, so it counts as not found, just like an unknown
    // name.
    const auto* path = found != cache_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return path != nullptr ? std::optional(*path) : std::nullopt;
}

Sprite AddressableService::TryGetSpriteFromCache(std::string_view name) const {
    const auto found = cache_.find(name);
    const auto* sprite = found != cache_.end() ? std::get_if<Sprite>(&found->second) : nullptr;
    // A default Sprite stands for "not found", so callers have to check what they get before
    // showing it.
    return sprite != nullptr ? *sprite : Sprite();
}

}  // namespace Vantor
