/*
 * Maps device languages to ISO codes and native names through one constant table. Every lookup
 * scans it from the top, so the first matching row wins and the order of rows is part of the
 * behaviour.
 */
#include "app/common/model/languages.h"

namespace Vantor::Languages {

namespace {

using enum SystemLanguage;

// Chinese must stay the first of the three "zh" rows: ChineseSimplified gives "zh", and "zh" gives
// back Chinese. Unknown shares "en" with English and must stay last, both to let "en" find English
// and to serve as the fallback of GetLanguage.
constexpr Language kLanguages[] = {
    {Afrikaans, "af", "Afrikaans"},
    {Arabic, "ar", "العربية"},
    {Basque, "eu", "euskara"},
    {Belarusian, "be", "беларуская мова"},
    {Bulgarian, "bg", "български език"},
    {Catalan, "ca", "català"},
    {Chinese, "zh", "中文"},
    {ChineseSimplified, "zh", "中文"},
    {ChineseTraditional, "zh", "中文"},
    {Czech, "cs", "čeština"},
    {Danish, "da", "Dansk"},
    {Dutch, "nl", "Nederlands"},
    {English, "en", "English"},
    {Estonian, "et", "eesti"},
    {Faroese, "fo", "føroyskt"},
    {Finnish, "fi", "Suomen Kieli"},
    {French, "fr", "Français"},
    {German, "de", "Deutsch"},
    {Greek, "el", "ελληνικά"},
    {Hebrew, "he", "עברית"},
    {Hungarian, "hu", "magyar"},
    {Icelandic, "is", "Íslenska"},
    {Indonesian, "id", "Bahasa Indonesia"},
    {Italian, "it", "Italiano"},
    {Japanese, "ja", "日本語"},
    {Korean, "ko", "한국어"},
    {Latvian, "lv", "latviešu valoda"},
    {Lithuanian, "lt", "lietuvių kalba"},
    {Norwegian, "no", "Norsk"},
    {Polish, "pl", "Polski"},
    {Portuguese, "pt", "Português"},
    {Romanian, "ro", "Română"},
    {Russian, "ru", "Русский"},
    {SerboCroatian, "sh", "Srpskohrvatska"},
    {Slovak, "sk", "slovenčina"},
    {Slovenian, "sl", "slovenščina"},
    {Spanish, "es", "Español"},
    {Swedish, "sv", "Svenska"},
    {Thai, "th", "ไทย"},
    {Turkish, "tr", "Türkçe"},
    {Ukrainian, "uk", "Українська"},
    {Vietnamese, "vi", "Tiếng Việt"},
    {Unknown, "en", "English"},
};

}  // namespace

std::span<const Language> SystemLanguages() {
    return kLanguages;
}

const Language& GetLanguage(SystemLanguage language) {
    for (const Language& row : kLanguages) {
        if (row.language == language) return row;
    }
    // The Unknown row, so a value outside the table reads as English.
    return SystemLanguages().back();
}

std::string_view GetLanguageCode(SystemLanguage language) {
    return GetLanguage(language).iso;
}

SystemLanguage GetSystemLanguageFromIso(std::string_view isoCode) {
    for (const Language& row : kLanguages) {
        if (row.iso == isoCode) return row.language;
    }
    // A code with a region, such as "pt-BR", ends here, as the comparison takes the whole text.
    return Unknown;
}

}  // namespace Vantor::Languages
