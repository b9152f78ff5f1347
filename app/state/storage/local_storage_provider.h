#pragma once

#include "app/common/contracts/primitives.h"
#include "app/state/contracts/i_local_storage_provider.h"
#include "engine/platform/storage.h"

namespace Vantor {

class RxService;

/// The platform has chosen the writable folder.
class LocalStorageProvider final : public ILocalStorageProvider {
public:
    /// Writes in the background on the timers' threads, while `lifetime` lasts.
    LocalStorageProvider(LifetimeRef lifetime, IFiles& files, RxService& rx);

    std::filesystem::path GetFilePath(std::string_view fileName, FileFormat format) const override;
    bool DoesExist(std::string_view fileName, FileFormat format) const override;
    std::string Load(std::string_view fileName, FileFormat format) const override;
    bool Save(std::string_view bytes, std::string_view fileName, FileFormat format) override;
    Task<bool> SaveAsync(std::string bytes, std::string fileName, FileFormat format) override;
    bool Delete(std::string_view fileName, FileFormat format) override;

    /// Throws when the file cannot be read.
    std::string Read(std::string_view fileName, FileFormat format) const;
    void SetAside(std::string_view fileName, FileFormat format) override;

    LifetimeRef Life() const { return lifetime_; }

private:
    LifetimeRef lifetime_;
    IFiles& files_;
    RxService& rx_;
};

}  // namespace Vantor
