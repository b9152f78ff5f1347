#pragma once

#include <string>
#include <string_view>

namespace Vantor {

/// The files that the bake writes into the data folder for the game to start from, by their exact paths.
namespace ResourcePaths {

/// Compressed `Settings` JSON.
inline constexpr char kSettings[] = "Settings/SpreadsheetSettings";
/// The compressed board database.
inline constexpr char kBoards[] = "Settings/boards";
/// JSON: from the name of a remote feature to a list of JSON texts.
inline constexpr char kRemoteFeatures[] = "Settings/KestrelRageSettings";
/// JSON: members of `Settings` that replace the content's, for a copy of the game set up for demonstrations.
inline std::string Variant(std::string_view name) {
    return "Settings/Variants/" + std::string(name);
}
/// `Versions` JSON.
inline constexpr char kVersions[] = "versions";
/// JSON: from a currency code to the US dollars that one unit is worth.
inline constexpr char kCurrency[] = "currency";

inline constexpr char kLocalizationSuffix[] = "_localizationData";
/// `LocalizationData` JSON.
inline std::string Texts(std::string_view isoCode) {
    return std::string(isoCode) + kLocalizationSuffix;
}

}  // namespace ResourcePaths

/// The files of the content storage, which has a folder for each cluster and app version.
namespace StoragePaths {

/// Where the bake puts the whole tree, inside the data folder.
inline constexpr char kRoot[] = "storage";

inline constexpr char kVersions[] = "versions.json";
inline constexpr char kTests[] = "tests.json";
inline constexpr char kBoards[] = "boards.bin";

/// -1 is for the players in no A/B test.
inline std::string SettingsFor(int testId) {
    return "settings_en_" + std::to_string(testId) + ".bin";
}

}  // namespace StoragePaths

}  // namespace Vantor
