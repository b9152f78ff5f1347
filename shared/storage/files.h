#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Jastrel::Shared {

/// The file's bytes. Throws an error that names the file.
std::string ReadFile(const std::filesystem::path& path);
/// The same, as bytes: for large data that is kept as it is read.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

/// Who may read what is written: everyone, or the owner alone (also the folders that a write makes).
enum class Readers { Everyone, Owner };

/// Writes beside the file and renames, so that a crash or a full disk leaves the previous contents whole.
/// Makes the missing folders. Throws an error that names the file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, Readers readers = Readers::Everyone);

/// Removes, below the folder, the drafts of `WriteFile` that a process which has ended left behind.
void RemoveStaleDrafts(const std::filesystem::path& folder);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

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

}  // namespace Jastrel::Shared
