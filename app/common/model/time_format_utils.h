#pragma once

#include <cstdint>
#include <string>

/// Durations in milliseconds, as the player reads them. The unit letters are the same in every language.
namespace Vantor::TimeFormatUtils {

/// "04:09"; hours are dropped.
std::string Humanize(std::int64_t duration);
/// "25h 03m", or "01m 05s" under an hour.
std::string HumanizeBig(std::int64_t duration);
/// "2d 05h", or as `HumanizeBig` under a day.
std::string HumanizeUpToDays(std::int64_t duration);
/// "01:04:09"; days are dropped.
std::string Time(std::int64_t duration);
/// The two largest units that matter: "1d 1h", "45m 20s"; from ten days on, days alone.
std::string ToHumanizedTime(std::int64_t duration, bool showSeconds, bool showZeros);

}  // namespace Vantor::TimeFormatUtils
