/*
 * Mirrors a fixed set of content folders into the output, one after another. In each, copies
 * without a source go first, then the sources are written over, and only files that were really
 * written add to the count.
 */
#include "tools/bake/copy_step.h"

#include <string_view>

#include "shared/storage/files.h"
#include "tools/common/file_tree.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

struct RuntimeFolder {
    std::string_view name;
    std::string_view extension;  ///< Empty takes every file.
};

constexpr RuntimeFolder kRuntimeFolders[] = {
    {"animators", ""}, {"audio", ".ogg"}, {"config", ""}, {"map", ""}, {"pages", ".html"}, {"templates", ""},
};

int Mirror(const fs::path& from, const fs::path& to, std::string_view extension) {
    // The search in the output takes the extension too, so a file of another kind, such as a .json
    // in audio, is left alone.
    for (const auto& copy : Tools::FilesBelow(to, extension)) {
        if (!fs::is_regular_file(from / copy)) fs::remove(to / copy);
    }
    int written = 0;
    for (const auto& file : Tools::FilesBelow(from, extension)) {
        if (Tools::WriteIfChanged(to / file, Jastrel::Shared::ReadFile(from / file))) ++written;
    }
    return written;
}

}  // namespace

int CopyRuntimeFiles(const Folders& folders) {
    int written = 0;
    for (const auto& folder : kRuntimeFolders) {
        written += Mirror(folders.content / folder.name, folders.out / folder.name, folder.extension);
    }
    return written;
}

}  // namespace Bake
