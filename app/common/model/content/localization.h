#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/model/content/kestrel_config.h"

namespace Vantor {

/// A text that replaces or adds to the built-in ones.
struct Localization : KestrelStaticData {
    std::string localeId;  ///< the translation key
    std::optional<std::string> pl;
    std::optional<std::string> en;
    std::optional<std::string> fr;
    std::optional<std::string> de;
    std::optional<std::string> ru;
    std::optional<std::string> it;
    std::optional<std::string> es;
    std::optional<std::string> pt;
    std::optional<std::string> ja;
    std::optional<std::string> ko;

    /// Nothing when the row has no text in that language, or the code is unknown.
    std::optional<std::string> TextIn(std::string_view isoCode) const;

    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        member("localeId", &Localization::localeId);
        member("pl", &Localization::pl);
        member("en", &Localization::en);
        member("fr", &Localization::fr);
        member("de", &Localization::de);
        member("ru", &Localization::ru);
        member("it", &Localization::it);
        member("es", &Localization::es);
        member("pt", &Localization::pt);
        member("ja", &Localization::ja);
        member("ko", &Localization::ko);
    }
};

struct Lockit : CarStaticData {
    std::string code;

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("code", &Lockit::code);
    }
};

/// The built-in texts of one language: the value at an index translates the key at that index.
struct LocalizationData {
    std::vector<std::string> localizationKeys;
    std::vector<std::string> localizationValues;

    static void Members(auto& member) {
        member("localizationKeys", &LocalizationData::localizationKeys);
        member("localizationValues", &LocalizationData::localizationValues);
    }
};

}  // namespace Vantor
