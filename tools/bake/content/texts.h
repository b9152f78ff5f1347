#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Bake {

/// For each language's sub-folder, by its code, the `LocalizationData` JSON of all its files.
/// Throws for a key that stands twice in a language, and for a language that does not say what English says: a text
/// missing or extra, a count without the forms that the language tells apart, a `{parameter}` dropped or added.
std::map<std::string, std::string> JoinTexts(const std::filesystem::path& folder);

}  // namespace Bake
