#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Bake {

/// For each language's sub-folder, by its code, the `LocalizationData` JSON of all its files.
/// Throws for a key that stands twice in a language.
std::map<std::string, std::string> JoinTexts(const std::filesystem::path& folder);

}  // namespace Bake
