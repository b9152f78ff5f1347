#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

CARPOOL_ENUM(AssetKind, Template, Sprite);

struct AddressableItem {
    AssetKind type = AssetKind::Template;
    std::string name;

    bool operator==(const AddressableItem&) const = default;
};

/// The answer to a size query.
struct AddressableRequestMetadata {
    std::vector<AddressableItem> items;  ///< those that the catalog knows
    std::int64_t totalBytes = 0;         ///< still to download
    bool success = false;                ///< at least one item is known, or none was asked for

    bool IsCached() const { return success && totalBytes == 0; }
};

/// What was loaded is in the cache. One failure fails a whole download, and caches nothing.
struct AddressableDownloadResult {
    bool succeeded = false;

    static AddressableDownloadResult Invalid() { return {}; }
};

struct AddressableDownloadHandle {
    /// From 0 to 1, ten times a second while it runs.
    Event<float> onProgressChanged;
    /// A late waiter is answered at once. It is cancelled only by a restart.
    Task<AddressableDownloadResult> result = CompletedTask(AddressableDownloadResult::Invalid());
};

/// Fetches the templates and sprites that are not built in.
class IAddressableService {
public:
    using MetadataCallback = std::function<void(const AddressableRequestMetadata&)>;

    virtual ~IAddressableService() = default;

    virtual void Init() = 0;

    /// Follows each size query's own callback.
    virtual Event<const AddressableRequestMetadata&>& OnMetadataDownloaded() = 0;

    /// For everything that the content will need soon.
    virtual void GetMetadataForAll(LifetimeRef lifetime, MetadataCallback onCompleted) = 0;
    virtual void GetMetadata(LifetimeRef lifetime, std::vector<AddressableItem> items,
                             MetadataCallback onCompleted) = 0;

    /// Until the first size query, anything that is not in the cache fails at once.
    virtual std::shared_ptr<AddressableDownloadHandle> DownloadMultiple(std::vector<AddressableItem> requests) = 0;
};

}  // namespace Vantor
