#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Bake {

/// The two halves of a level's file, as JSON texts.
struct Level {
    std::filesystem::path file;
    std::string header;
    std::string contents;
};

/// By board id.
using Levels = std::map<int, Level>;

/// Every level at any depth below the folder. Throws for one that cannot be read and for an id that stands twice.
Levels ReadLevels(const std::filesystem::path& folder);

/// The bytes of an SQLite file with the table `boards(id, data)`.
std::string MakeBoardDatabase(const Levels& levels);

}  // namespace Bake
