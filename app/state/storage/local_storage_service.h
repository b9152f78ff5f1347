#pragma once

#include "app/state/contracts/i_local_storage_service.h"
#include "app/state/storage/local_storage_provider.h"
#include "shared/encoding.h"

namespace Vantor {

/// A record is a ".bin" file: base64 of its JSON, as compressed UTF-8 or as plain UTF-16. A scrambled ".dat" file from
/// an older version is converted when it is first read.
class LocalStorageService final : public ILocalStorageService {
public:
    /// The old files are unscrambled with `scramblerKey`.
    LocalStorageService(LifetimeRef lifetime, IFiles& files, RxService& rx, std::string scramblerKey);

    ILocalStorageProvider& Provider() override { return provider_; }
    LifetimeRef Life() const { return provider_.Life(); }

private:
    bool HasRecord(const std::string& name) const override { return StoredFormat(name).has_value(); }
    void ReadRecord(const std::string& name, bool compressed, const Parser& parse) override;
    bool WriteRecord(const std::string& name, bool compressed, std::string_view json) override;
    Task<> ReadRecordAsync(std::string name, Parser parse) override;
    Task<bool> WriteRecordAsync(std::string name, std::function<std::string()> stringify) override;

    std::optional<FileFormat> StoredFormat(const std::string& name) const;
    /// Reads the file now. The job parses it, on any thread, and gives its JSON.
    std::function<std::string()> ReadJob(const std::string& name, FileFormat format, bool compressed,
                                         Parser parse) const;
    void Migrate(const std::string& name, bool compressed, std::string_view json);
    /// Inside a handler of what reading threw.
    void ReportDamaged(const std::string& name, FileFormat format);

    RxService& rx_;
    LocalStorageProvider provider_;
    XorCipher cipher_;
};

}  // namespace Vantor
