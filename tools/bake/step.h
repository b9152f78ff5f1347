#pragma once

#include <filesystem>

namespace Bake {

/// What every step of the bake is given. A step redoes only what changed, and throws an error that names the file.
struct Folders {
    std::filesystem::path content;  ///< The editable sources.
    std::filesystem::path out;      ///< What the game reads.
};

}  // namespace Bake
