#pragma once

#include <string>
#include <string_view>

#include "gameplay/level/board.h"

namespace Jastrel::Gameplay {

/// Reads {"header": ..., "contents": ...} into a header whose contents are loaded. Errors begin with `name`.
Board ParseLevelFile(std::string_view json, std::string name);

}  // namespace Jastrel::Gameplay
