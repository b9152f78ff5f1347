/*
 * Keeps one table of texts by key and turns keys into finished sentences. The constructor picks
 * the language, loads the English table and lays the chosen language over it, so a lookup needs no
 * fallback logic of its own. Remote texts are later written into the same table and replace the
 * built-in ones. Lookups end in `Fill`, which puts the parameters into the text.
 */
#include "app/startup/translation_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/common/model/content/content_paths.h"
#include "app/common/model/content/localization.h"
#include "app/common/model/content/plural_rules.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"
#include "shared/storage/json.h"
#include "shared/text.h"

namespace Vantor {

namespace {

using enum SystemLanguage;

constexpr char kForcedLanguage[] = "forced_language";
constexpr SystemLanguage kDefaultLanguage = English;
constexpr SystemLanguage kSupportedLanguages[] = {English, Polish,     French,  German,   Italian,
                                                  Spanish, Portuguese, Russian, Japanese, Korean};

}  // namespace

// `ChooseLanguage` reads `platform_`, so that member must stay declared before
// `currentSystemLanguage_`. English has to load first: the second table overwrites the keys that
// it has and leaves the others in English.
TranslationService::TranslationService(IPlatform& platform)
    : platform_(platform), currentSystemLanguage_(ChooseLanguage()) {
    LoadBuiltIn(kDefaultLanguage);
    if (currentSystemLanguage_ != kDefaultLanguage) LoadBuiltIn(currentSystemLanguage_);
}

SystemLanguage TranslationService::ChooseLanguage() const {
    // The order is the priority. A forced language that is not supported is passed over, and the
    // device's gets its turn.
    for (const std::string& code :
         {platform_.Store().GetString(kForcedLanguage), platform_.Device().Facts().language}) {
        const SystemLanguage language = Languages::GetSystemLanguageFromIso(code);
        if (IsLanguageSupported(language)) return language;
    }
    return kDefaultLanguage;
}

void TranslationService::LoadBuiltIn(SystemLanguage language) {
    const std::string path = ResourcePaths::Texts(Languages::GetLanguageCode(language));
    // Only a table other than English may be absent; the game then stays with the English texts.
    // English is read without this check.
    if (language != kDefaultLanguage && !platform_.Resources().Exists(path)) return;
    const auto table = JSON::Parse<LocalizationData>(platform_.Resources().Read(path), {}, path);
    for (std::size_t i = 0; i < table.localizationKeys.size(); ++i) {
        // Keys and values are parallel lists, matched by index. `at` throws if there are fewer
        // values than keys, and a repeated key keeps its last value.
        data_[table.localizationKeys[i]] = table.localizationValues.at(i);
    }
}

std::string TranslationService::Translate(std::string_view id, const TextParameters& parameters) const {
    const auto found = data_.find(id);
    if (found != data_.end()) return Fill(found->second, parameters);
    // `emplace` reports true only for a new key, so a text asked for again and again is logged
    // once.
    if (reportedMissing_.emplace(id).second) Log::Warning(fmt::format("No text has the key \"{}\"", id));
    return Fill("!(" + std::string(id) + ")!", parameters);
}

std::string TranslationService::TranslateCount(std::string_view id, std::int64_t count,
                                               const TextParameters& parameters) const {
    TextParameters filled = parameters;
    filled.insert(filled.begin(), {"count", std::to_string(count)});  // a caller's own "count" comes later and wins
    const PluralForm form = PluralFormOf(Languages::GetLanguageCode(currentSystemLanguage_), count);
    // In English, "cars" with a count of 1 tries "cars#one", then "cars#other", and at last plain
    // "cars" through `Translate`, which also reports a missing key.
    for (const PluralForm tried : {form, PluralForm::Other}) {
        const auto found = data_.find(std::string(id) + std::string(SuffixOf(tried)));
        if (found != data_.end()) return Fill(found->second, filled);
    }
    return Translate(id, filled);
}

std::string TranslationService::Fill(std::string text, const TextParameters& parameters) {
    // Runs from last to first, so of two parameters with one name the later replaces the marks and
    // the earlier finds none left. With count=5 and then count=five, "{count} cars" becomes "five
    // cars".
    for (auto parameter = parameters.rbegin(); parameter != parameters.rend(); ++parameter) {
        text = ReplaceAll(text, "{" + parameter->name + "}", parameter->value);
    }
    return text;
}

bool TranslationService::IsLanguageSupported(SystemLanguage language) const {
    return std::count(std::begin(kSupportedLanguages), std::end(kSupportedLanguages), language) > 0;
}

// Only stores the choice. The current language and the loaded texts stay as they are until a new
// service is constructed and reads it.
void TranslationService::ForceSystemLanguage(SystemLanguage language) {
    platform_.Store().SetString(kForcedLanguage, Languages::GetLanguageCode(language));
}

void TranslationService::AddRemoteTranslations(const std::vector<std::shared_ptr<Localization>>& contentLocalizations) {
    for (const auto& record : contentLocalizations) {
        // A record without a text in the current language leaves the existing entry alone.
        if (auto text = record->TextIn(Languages::GetLanguageCode(currentSystemLanguage_))) {
            data_[record->localeId] = std::move(*text);
        }
    }
}

}  // namespace Vantor
