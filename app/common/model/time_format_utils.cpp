#include "app/common/model/time_format_utils.h"

#include <fmt/format.h>

#include "app/common/model/primitives.h"
#include "shared/date_time.h"
#include "shared/text.h"

namespace Vantor::TimeFormatUtils {
namespace {

// Each part carries the duration's sign.
struct Parts {
    explicit Parts(std::int64_t duration)
        : days(duration / kMillisecondsPerDay),
          totalHours(duration / kMillisecondsPerHour),
          hours(totalHours % 24),
          minutes(duration / kMillisecondsPerMinute % 60),
          seconds(duration / kMillisecondsPerSecond % 60) {}

    std::int64_t days;
    std::int64_t totalHours;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

std::string TwoDigits(std::int64_t number) {
    return fmt::format("{:0{}}", number, number < 0 ? 3 : 2);
}

}  // namespace

std::string Humanize(std::int64_t duration) {
    const Parts parts(duration);
    return fmt::format("{}:{}", TwoDigits(parts.minutes), TwoDigits(parts.seconds));
}

std::string HumanizeBig(std::int64_t duration) {
    const Parts parts(duration);
    if (parts.totalHours != 0) return fmt::format("{}h {}m", parts.totalHours, TwoDigits(parts.minutes));
    return fmt::format("{}m {}s", TwoDigits(parts.minutes), TwoDigits(parts.seconds));
}

std::string HumanizeUpToDays(std::int64_t duration) {
    const Parts parts(duration);
    return parts.days >= 1 ? fmt::format("{}d {}h", parts.days, TwoDigits(parts.hours)) : HumanizeBig(duration);
}

std::string Time(std::int64_t duration) {
    return fmt::format("{}:{}", TwoDigits(Parts(duration).hours), Humanize(duration));
}

std::string ToHumanizedTime(std::int64_t duration, bool showSeconds, bool showZeros) {
    const Parts parts(duration);
    std::vector<std::string> shown;
    const auto show = [&](bool matters, std::int64_t amount, char unit) {
        if (matters && (showZeros || amount != 0)) shown.push_back(fmt::format("{}{}", amount, unit));
    };
    show(parts.days >= 1, parts.days, 'd');
    show(parts.days < 10 && parts.totalHours >= 1, parts.hours, 'h');
    show(parts.days < 1, parts.minutes, 'm');
    show(showSeconds && parts.totalHours < 1, parts.seconds, 's');
    return Join(shown, " ");
}

}  // namespace Vantor::TimeFormatUtils
