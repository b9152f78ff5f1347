#pragma once

#include <filesystem>

namespace Testing {

/// The repository's root.
std::filesystem::path SourceFolder();

/// The build's root, which holds bin/ and data/.
std::filesystem::path BuildFolder();

/// A new empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace Testing
