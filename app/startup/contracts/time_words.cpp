/*
 * Joins the formatters for time, rewards, numbers and percentages to the player's language: words
 * come from translation keys, the shape of numbers from the language's code. The two word sets
 * hold closures that ask the translation service at each use, while the other functions return
 * finished strings.
 */
#include <regex>

#include "app/startup/contracts/i_translation_service.h"
#include "engine/text/numbers.h"

namespace Vantor {

namespace {

std::string LanguageOf(const ITranslationService& texts) {
    return std::string(Languages::GetLanguageCode(texts.GetCurrentSystemLanguage()));
}

}  // namespace

TimeFormatUtils::TimeWords TimeWordsOf(const ITranslationService& texts) {
    // In the order of `TimeUnit`.
    static constexpr const char* kKeys[] = {"Time_Days", "Time_Hours", "Time_Minutes", "Time_Seconds"};
    // The unit's value is the index into `kKeys`, so a change in the order of `TimeUnit` must be
    // made there too.
    return {[&texts](TimeFormatUtils::TimeUnit unit, std::int64_t amount) {
                return texts.TranslateCount(kKeys[static_cast<int>(unit)], amount);
            },
            [&texts](const std::string& larger, const std::string& smaller) {
                return texts.Translate("Time_Pair", {{"larger", larger}, {"smaller", smaller}});
            }};
}

RewardFormatUtils::RewardWords RewardWordsOf(const ITranslationService& texts) {
    return {TimeWordsOf(texts), [&texts](std::int64_t quantity) { return QuantityText(texts, quantity); }};
}

std::string NumberText(const ITranslationService& texts, std::int64_t number) {
    return Engine::FormatNumber(number, LanguageOf(texts));
}

std::string QuantityText(const ITranslationService& texts, std::int64_t quantity) {
    return texts.Translate("Reward_Quantity", {{"val", NumberText(texts, quantity)}});
}

std::string PlaceText(const ITranslationService& texts, int place) {
    return Engine::FormatPlace(place, LanguageOf(texts));
}

std::string DiscountText(const ITranslationService& texts, const std::string& discount, DiscountSign sign) {
    // Only whole numbers match: "12.5%" is returned as written.
    static const std::regex kPercentage(R"(\s*([-+]?)\s*(\d{1,9})\s*%\s*)");
    std::smatch parts;
    if (!std::regex_match(discount, parts, kPercentage)) return discount;
    // The pattern lets at most nine digits through, so the conversion cannot overflow.
    const std::int64_t amount = std::stoll(parts[2]);
    const bool negative = parts[1] == "-";
    // "-60%" gives the amount 60 and a true `negative`: `AsWritten` formats -60, `Dropped` formats
    // 60.
    return Engine::FormatPercent(negative && sign == DiscountSign::AsWritten ? -amount : amount, LanguageOf(texts));
}

std::string TimeLeft(const ITranslationService& texts, std::int64_t duration) {
    return TimeFormatUtils::TimeLeft(duration, TimeWordsOf(texts));
}

}  // namespace Vantor
