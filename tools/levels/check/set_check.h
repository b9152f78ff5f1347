#pragma once

#include <map>

#include "tools/levels/check/problems.h"
#include "tools/levels/level_library.h"

namespace Levels {

/// What only all levels together can meet; `levels` is by number.
Problems CheckSet(const LevelLibrary& library, const std::map<int, LevelRecord>& levels);

/// Whether the tables and the tutorials name only things that exist. `spriteIndex` is the baked atlases' index.
Problems CheckTables(const LevelLibrary& library, const std::filesystem::path& spriteIndex);

}  // namespace Levels
