#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Bake {

/// A language's own file of the names it gives things, and the words that must not stand for them; it holds no texts.
inline constexpr char kGlossary[] = "glossary.json";

/// For each language's sub-folder, by its code, the `LocalizationData` JSON of all its files but the glossary.
/// Throws for a key that stands twice in a language, for a language that does not say what English says (a text
/// missing or extra, a count without the forms that the language tells apart, a `{parameter}` dropped or added), and
/// for a text that names a thing by words that its language's glossary replaces.
std::map<std::string, std::string> JoinTexts(const std::filesystem::path& folder);

}  // namespace Bake
