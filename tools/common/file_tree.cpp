/*
 * Lists files in a stable order, and writes a file only when its bytes would change.
 */
#include "tools/common/file_tree.h"

#include <algorithm>

#include "shared/storage/files.h"

namespace Tools {

namespace fs = std::filesystem;

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The extension carries its dot, as in ".json", because path::extension() returns it so.
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
}

bool WriteIfChanged(const fs::path& file, std::string_view bytes) {
    if (fs::is_regular_file(file) && Jastrel::Shared::ReadFile(file) == bytes) return false;
    Jastrel::Shared::WriteFile(file, bytes);
    return true;
}

}  // namespace Tools
