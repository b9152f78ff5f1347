#pragma once

#include "tools/bake/content/levels.h"

namespace Bake {

/// The settings document: each file of the folder under the key that is its name, and the levels' headers as "Boards".
/// A table without a file stays absent, which leaves it to the remote configuration service.
std::string JoinTables(const std::filesystem::path& folder, const Levels& levels);

}  // namespace Bake
