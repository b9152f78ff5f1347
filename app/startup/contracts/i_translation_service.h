#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/reward_format_utils.h"
#include "app/common/model/languages.h"
#include "app/common/model/time_format_utils.h"

namespace Vantor {

struct Localization;

/// Fills "{name}" in a text: `Translate("Level_Title", {{"level", 12}})`.
struct TextParameter {
    TextParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    TextParameter(std::string name, std::integral auto value) : name(std::move(name)), value(std::to_string(value)) {}

    std::string name;
    std::string value;
};

using TextParameters = std::vector<TextParameter>;

/// Every text that the player reads, in the language chosen for this run.
class ITranslationService {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    virtual ~ITranslationService() = default;

    virtual const Texts& Data() const = 0;
    /// An unknown key gives "!(key)!". Of two parameters with one name, the later counts.
    virtual std::string Translate(std::string_view id, const TextParameters& parameters = {}) const = 0;
    /// A text about a count, in the form that the language gives that count: the key with the form's ending
    /// ("Moves#one"), else with "#other", else the key alone. "{count}" is filled too.
    virtual std::string TranslateCount(std::string_view id, std::int64_t count,
                                       const TextParameters& parameters = {}) const = 0;

    virtual SystemLanguage GetCurrentSystemLanguage() const = 0;
    virtual bool IsLanguageSupported(SystemLanguage language) const = 0;
    /// Takes effect at the next start.
    virtual void ForceSystemLanguage(SystemLanguage language) = 0;

    /// Adds texts and replaces built-in ones. A record without a text in this language changes nothing.
    virtual void AddRemoteTranslations(const std::vector<std::shared_ptr<Localization>>& contentLocalizations) = 0;
};

/// The units of time in the language of these texts; they must outlive what is returned.
TimeFormatUtils::TimeWords TimeWordsOf(const ITranslationService& texts);
/// Counts and units of time as the language of these texts writes them; the texts must outlive what is returned.
RewardFormatUtils::RewardWords RewardWordsOf(const ITranslationService& texts);
/// How long is left, in the language of these texts (`TimeFormatUtils::TimeLeft`).
std::string TimeLeft(const ITranslationService& texts, std::int64_t duration);
/// A number as the language of these texts writes it: "1,500", "1.500", "1 500".
std::string NumberText(const ITranslationService& texts, std::int64_t number);
/// How many of a thing a reward gives, with the language's sign for "times" (the text "Reward_Quantity"): "×13,000".
std::string QuantityText(const ITranslationService& texts, std::int64_t quantity);
/// A place in a ranking: "1st", "1er", "1.".
std::string PlaceText(const ITranslationService& texts, int place);

/// A discount beside a word that already says it lowers the price ("Save", "{val} off") reads without its minus.
enum class DiscountSign { AsWritten, Dropped };
/// An offer's discount, "-60%" in the content, as the language writes a percentage ("-60 %" in French); a discount
/// that is no percentage stands as written.
std::string DiscountText(const ITranslationService& texts, const std::string& discount, DiscountSign sign);

}  // namespace Vantor
