#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Durations in milliseconds, as the player reads them.
namespace Vantor::TimeFormatUtils {

enum class TimeUnit { Days, Hours, Minutes, Seconds };

/// An amount of one unit in the player's language, in the form that the language gives that amount: "5 min",
/// "1 день", "3時間".
using TimeWords = std::function<std::string(TimeUnit unit, std::int64_t amount)>;

/// The one way a length of time reads on every screen: days and hours from a day on, hours and minutes from an hour
/// on, minutes and seconds from a minute on, else seconds ("2d 5h", "1h 30m", "4m 9s", "55s"). The smaller unit is
/// left out when it is zero, and what has run out reads as zero seconds.
std::string TimeLeft(std::int64_t duration, const TimeWords& words);

}  // namespace Vantor::TimeFormatUtils
