#include "app/startup/contracts/i_translation_service.h"
#include "engine/text/numbers.h"

namespace Vantor {

TimeFormatUtils::TimeWords TimeWordsOf(const ITranslationService& texts) {
    // In the order of `TimeUnit`.
    static constexpr const char* kKeys[] = {"Time_Days", "Time_Hours", "Time_Minutes", "Time_Seconds"};
    return [&texts](TimeFormatUtils::TimeUnit unit, std::int64_t amount) {
        return texts.TranslateCount(kKeys[static_cast<int>(unit)], amount);
    };
}

RewardFormatUtils::RewardWords RewardWordsOf(const ITranslationService& texts) {
    const std::string language(Languages::GetLanguageCode(texts.GetCurrentSystemLanguage()));
    return {TimeWordsOf(texts), [language](std::int64_t number) { return Engine::FormatNumber(number, language); }};
}

std::string TimeLeft(const ITranslationService& texts, std::int64_t duration) {
    return TimeFormatUtils::TimeLeft(duration, TimeWordsOf(texts));
}

}  // namespace Vantor
