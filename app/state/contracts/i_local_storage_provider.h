#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

/// A file's extension.
CARPOOL_ENUM(FileFormat, dat, json, bin, db);

/// Whole files in the player's data folder.
class ILocalStorageProvider {
public:
    virtual ~ILocalStorageProvider() = default;

    virtual std::filesystem::path GetFilePath(std::string_view fileName, FileFormat format) const = 0;
    virtual bool DoesExist(std::string_view fileName, FileFormat format) const = 0;
    /// One zero byte for a file that cannot be read.
    virtual std::string Load(std::string_view fileName, FileFormat format) const = 0;

    // A failure is logged, gives false and leaves the old file whole.
    virtual bool Save(std::string_view bytes, std::string_view fileName, FileFormat format) = 0;
    virtual Task<bool> SaveAsync(std::string bytes, std::string fileName, FileFormat format) = 0;
    virtual bool Delete(std::string_view fileName, FileFormat format) = 0;
    /// Adds ".damaged" to the file's name, so that nothing overwrites it and it is no longer found.
    virtual void SetAside(std::string_view fileName, FileFormat format) = 0;
};

}  // namespace Vantor
