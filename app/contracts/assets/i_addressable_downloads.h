#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/contracts/primitives.h"

namespace Vantor {

struct AddressableItem {
    enum class Type { Template, Sprite };

    Type type = Type::Template;
    std::string name;

    bool operator==(const AddressableItem&) const = default;
};

/// The answer to a question for download sizes.
struct AddressableRequestMetadata {
    std::vector<AddressableItem> items;
    std::int64_t totalBytes = 0;  ///< still to download
    bool success = false;

    bool IsCached() const { return success && totalBytes == 0; }
};

struct AddressableDownloadResult {
    bool success = false;
};

/// Fetches the assets that do not ship with the app. A container that lacks it has none to fetch.
class IAddressableDownloads {
public:
    virtual ~IAddressableDownloads() = default;

    /// Calls back first, and then raises the event.
    virtual void GetMetadataForAll(LifetimeRef lifetime,
                                   std::function<void(const AddressableRequestMetadata&)> onCompleted) = 0;
    virtual Event<const AddressableRequestMetadata&>& OnMetadataDownloaded() = 0;

    virtual Task<AddressableDownloadResult> DownloadMultiple(std::vector<AddressableItem> items) = 0;
};

}  // namespace Vantor
