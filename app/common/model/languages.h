#pragma once

#include <span>
#include <string_view>

#include "app/common/model/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

CARPOOL_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, ChineseSimplified,
             ChineseTraditional, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek,
             Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian,
             Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
             Ukrainian, Vietnamese, Unknown);

struct Language {
    SystemLanguage language;
    std::string_view iso;
    std::string_view nativeSpelling;
};

/// The languages that a device can report.
namespace Languages {

std::span<const Language> SystemLanguages();
const Language& GetLanguage(SystemLanguage language);
/// "en" for `Unknown`.
std::string_view GetLanguageCode(SystemLanguage language);
/// The first language with exactly that code, or `Unknown`.
SystemLanguage GetSystemLanguageFromIso(std::string_view isoCode);

}  // namespace Languages

}  // namespace Vantor
