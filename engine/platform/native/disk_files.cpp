/*
 * Serves reads, writes, listings and removals by paths relative to one folder. Each path goes
 * through FullPath first, which throws for one that could lead outside, so new methods should go
 * through it too.
 */
#include "engine/platform/native/disk_files.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/primitives.h"
#include "shared/storage/files.h"

namespace Engine {

namespace fs = std::filesystem;

fs::path BakedDataFolder() {
    return ProgramFolder().parent_path() / "data";
}

DiskFiles::DiskFiles(fs::path folder, Use use)
    : folder_(std::move(folder)), readers_(use == Use::Private ? Readers::Owner : Readers::Everyone) {
    if (use == Use::Shared) return;
    // The folder has to exist before its permissions can be set. A shared folder is neither
    // created nor changed.
    create_directories(folder_);
    permissions(folder_, fs::perms::owner_all);
    RemoveStaleDrafts(folder_);
}

fs::path DiskFiles::FullPath(std::string_view path) const {
    const fs::path relative(path);
    // Parts are compared whole: "a..b" passes, while "a/../b" is refused even though it would stay
    // inside.
    if (relative.is_absolute() || path.find('\0') != std::string_view::npos ||
        std::find(relative.begin(), relative.end(), "..") != relative.end()) {
        throw std::invalid_argument(fmt::format("The path {} leaves its folder", path));
    }
    return folder_ / relative;
}

bool DiskFiles::Exists(std::string_view path) const {
    return exists(FullPath(path));
}

std::string DiskFiles::Read(std::string_view path) const {
    return ReadFile(FullPath(path));
}

std::vector<std::uint8_t> DiskFiles::ReadBytes(std::string_view path) const {
    return Jastrel::Shared::ReadBytes(FullPath(path));
}

std::vector<std::string> DiskFiles::List(std::string_view folder) const {
    std::vector<std::string> paths;
    // A missing folder gives an empty list, where the iterator would throw.
    if (!is_directory(FullPath(folder))) return paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(FullPath(folder))) {
        // Relative to the root, not to the folder listed, so List("maps") gives "maps/a.txt",
        // which Read takes as it is.
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder_).generic_string());
    }
    // Directory iteration has no set order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void DiskFiles::Write(std::string_view path, std::string_view bytes) {
    WriteFile(FullPath(path), bytes, readers_);
}

void DiskFiles::Remove(std::string_view path) {
    // An empty path or "." would have remove_all delete the root folder with all its content.
    if (path.find_first_not_of("./") == std::string_view::npos) throw std::invalid_argument("No file is named");
    remove_all(FullPath(path));
}

}  // namespace Engine
