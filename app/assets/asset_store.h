#pragma once

#include "app/assets/contracts/i_addressable_service.h"
#include "app/common/contracts/app_process.h"
#include "app/common/model/content/addressable_catalog.h"
#include "engine/platform/i_http.h"

namespace Vantor {

/// The catalog and the downloaded files on the disk. A file is kept under its checksum, and only after it has matched
/// it, so nothing that a catalog says can name a path or leave a damaged file. It needs no services.
class AssetStore {
public:
    using Entry = AddressableCatalog::Entry;

    /// Starts from the catalog that was stored last.
    explicit AssetStore(AppProcess& process);

    /// Keeps the stored catalog when the server has no better one.
    Task<> UpdateCatalog(LifetimeRef lifetime);

    /// Nothing for a key that is unknown, or of another kind.
    std::optional<Entry> Locate(const AddressableItem& item) const;

    /// The file's bytes, if they are on the disk and whole.
    std::optional<std::string> ReadStored(const Entry& entry) const;
    /// 0 when it is on the disk.
    std::int64_t DownloadSize(const Entry& entry) const { return ReadStored(entry) ? 0 : entry.size; }

    /// From the disk, or else from the network. Nothing after a failure.
    Task<std::optional<std::string>> Load(LifetimeRef lifetime, Entry entry,
                                          std::function<void(std::int64_t received)> onProgress);

private:
    /// Nothing for a location that must not be asked for.
    std::optional<Engine::HttpRequest> RequestFor(const std::string& location) const;
    bool AdoptCatalog(std::string_view text);
    void Store(const std::string& name, std::string_view bytes);

    AppProcess& process_;
    AddressableCatalog catalog_;
};

}  // namespace Vantor
