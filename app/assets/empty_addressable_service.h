/*
 * Answers like a download service whose cache never holds anything, so lookups such as those of
 * PrefabService fall through to built-in templates.
 */
#pragma once

#include "app/assets/contracts/i_addressable_service_cached.h"

namespace Vantor {

/// Where nothing is ever downloaded, and no size query is answered.
class EmptyAddressableService : public IAddressableServiceCached {
public:
    void Init() override {}
    Event<const AddressableRequestMetadata&>& OnMetadataDownloaded() override { return onMetadataDownloaded_; }
    // The callback is never called, so a caller mustn't wait for it.
    void GetMetadataForAll(LifetimeRef, MetadataCallback) override {}
    void GetMetadata(LifetimeRef, std::vector<AddressableItem>, MetadataCallback) override {}
    std::shared_ptr<AddressableDownloadHandle> DownloadMultiple(std::vector<AddressableItem>) override {
        // A new default handle, not null, whatever was asked for.
        return std::make_shared<AddressableDownloadHandle>();
    }

    std::optional<std::string> TryGetTemplateFromCache(std::string_view) const override { return std::nullopt; }
    Sprite TryGetSpriteFromCache(std::string_view) const override { return {}; }
    bool IsCached(std::string_view) const override { return false; }

private:
    // Lets listeners subscribe; nothing here raises it.
    Event<const AddressableRequestMetadata&> onMetadataDownloaded_;
};

}  // namespace Vantor
