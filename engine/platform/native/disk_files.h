#pragma once

#include "engine/platform/storage.h"
#include "engine/primitives.h"
#include "shared/storage/files.h"

namespace Engine {

/// Where the build puts the baked data, beside the folder of programs.
std::filesystem::path BakedDataFolder();

class DiskFiles : public IFiles {
public:
    /// A `Private` folder is the player's: it and all that is written in it are for the owner alone, and what a write
    /// that was cut off left there is removed.
    enum class Use { Shared, Private };

    explicit DiskFiles(std::filesystem::path folder, Use use = Use::Shared);

    std::filesystem::path FullPath(std::string_view path) const override;
    bool Exists(std::string_view path) const override;
    std::string Read(std::string_view path) const override;
    std::vector<std::uint8_t> ReadBytes(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    void Write(std::string_view path, std::string_view bytes) override;
    void Remove(std::string_view path) override;

private:
    std::filesystem::path folder_;
    Readers readers_;
};

}  // namespace Engine
