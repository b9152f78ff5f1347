#pragma once

#include <map>

#include "app/assets/asset_store.h"
#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/assets/prefetch.h"

namespace Vantor {

class IApplication;
class ICarPlayerPrefsService;
class RxService;

/// Downloads assets and keeps each in memory, by name, for as long as the container lives. The first of a name wins.
class AddressableService final : public IAddressableServiceCached {
public:
    /// All of them are made after the downloads.
    struct Peers {
        explicit Peers(const ServiceSlots& slots)
            : rx(slots), settings(slots), time(slots), prefs(slots), prefetch(slots) {}

        Late<RxService> rx;
        Late<ISettingsService> settings;
        Late<TimeService> time;
        /// Keeps the splash screens' schedule for the next start.
        Late<ICarPlayerPrefsService> prefs;
        PrefetchPeers prefetch;
    };

    /// The process holds the catalogue, the engine's libraries that take what is downloaded, and the splash's sprites.
    AddressableService(LifetimeRef lifetime, AppProcess& process, IApplication& app, Peers peers);

    void Init() override;
    Event<const AddressableRequestMetadata&>& OnMetadataDownloaded() override { return onMetadataDownloaded_; }
    void GetMetadataForAll(LifetimeRef lifetime, MetadataCallback onCompleted) override;
    void GetMetadata(LifetimeRef lifetime, std::vector<AddressableItem> items, MetadataCallback onCompleted) override;
    std::shared_ptr<AddressableDownloadHandle> DownloadMultiple(std::vector<AddressableItem> requests) override;

    std::optional<std::string> TryGetTemplateFromCache(std::string_view name) const override;
    Sprite TryGetSpriteFromCache(std::string_view name) const override;
    bool IsCached(std::string_view name) const override { return cache_.contains(name); }

    LifetimeRef Life() const { return lifetime_; }

private:
    /// A template is held by the engine's library, under this path.
    using Asset = std::variant<std::string, Sprite>;

    struct Loaded {
        AddressableItem item;
        std::string bytes;
    };

    Task<AddressableRequestMetadata> Measure(std::vector<AddressableItem> items);
    Task<AddressableDownloadResult> Download(std::vector<AddressableItem> items,
                                             std::shared_ptr<AddressableDownloadHandle> handle);
    bool Cache(const std::vector<Loaded>& loaded);

    AppProcess& process_;
    IApplication& app_;
    Peers peers_;
    AssetStore store_;
    std::optional<Task<>> catalogUpdate_;
    bool isActive_ = false;
    std::map<std::string, Asset, std::less<>> cache_;
    Event<const AddressableRequestMetadata&> onMetadataDownloaded_;
    Lifetime lifetime_;
};

}  // namespace Vantor
