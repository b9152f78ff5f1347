#include "app/startup/contracts/i_translation_service.h"

namespace Vantor {

TimeFormatUtils::TimeWords TimeWordsOf(const ITranslationService& texts) {
    // In the order of `TimeUnit`.
    static constexpr const char* kKeys[] = {"Time_Days", "Time_Hours", "Time_Minutes", "Time_Seconds"};
    return [&texts](TimeFormatUtils::TimeUnit unit, std::int64_t amount) {
        return texts.TranslateCount(kKeys[static_cast<int>(unit)], amount);
    };
}

std::string TimeLeft(const ITranslationService& texts, std::int64_t duration) {
    return TimeFormatUtils::TimeLeft(duration, TimeWordsOf(texts));
}

}  // namespace Vantor
