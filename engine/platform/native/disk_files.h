#pragma once

#include "engine/platform/storage.h"

namespace Engine {

/// Where the build puts the baked data, beside the folder of programs.
std::filesystem::path BakedDataFolder();

class DiskFiles : public IFiles {
public:
    explicit DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path FullPath(std::string_view path) const override;
    bool Exists(std::string_view path) const override;
    std::string Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    void Write(std::string_view path, std::string_view bytes) override;
    void Remove(std::string_view path) override;

private:
    std::filesystem::path folder_;
};

}  // namespace Engine
