#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Durations in milliseconds, as the player reads them.
namespace Vantor::TimeFormatUtils {

enum class TimeUnit { Days, Hours, Minutes, Seconds };

/// How the player's language writes a length of time.
struct TimeWords {
    /// An amount of one unit, in the form that the language gives that amount: "5 min", "1 день", "3時間".
    std::function<std::string(TimeUnit unit, std::int64_t amount)> unit;
    /// A larger amount beside a smaller one: "2d 5h", but "2日5時間" in Japanese, which writes no space between.
    std::function<std::string(const std::string& larger, const std::string& smaller)> pair;
};

/// The one way a length of time reads on every screen: days and hours from a day on, hours and minutes from an hour
/// on, minutes and seconds from a minute on, else seconds ("2d 5h", "1h 30m", "4m 9s", "55s"). The smaller unit is
/// left out when it is zero, and what has run out reads as zero seconds.
std::string TimeLeft(std::int64_t duration, const TimeWords& words);

}  // namespace Vantor::TimeFormatUtils
