/*
 * Writes a length in milliseconds as at most two neighbouring units, chosen from a table that runs
 * from the largest to the smallest, with the caller's functions doing the wording.
 */
#include "app/common/model/time_format_utils.h"

#include <algorithm>
#include <array>

#include "app/common/model/primitives.h"
#include "shared/date_time.h"

namespace Vantor::TimeFormatUtils {
namespace {

struct Unit {
    TimeUnit unit;
    std::int64_t milliseconds;
};

constexpr std::array kUnits{
    Unit{TimeUnit::Days, kMillisecondsPerDay},
    Unit{TimeUnit::Hours, kMillisecondsPerHour},
    Unit{TimeUnit::Minutes, kMillisecondsPerMinute},
    Unit{TimeUnit::Seconds, kMillisecondsPerSecond},
};

}  // namespace

std::string TimeLeft(std::int64_t duration, const TimeWords& words) {
    const std::int64_t left = std::max<std::int64_t>(duration, 0);
    // The search leaves out the last entry, so when nothing matches it returns Seconds itself, and
    // the iterator can be dereferenced even for zero.
    const auto larger =
        std::find_if(kUnits.begin(), kUnits.end() - 1, [&](const Unit& unit) { return left >= unit.milliseconds; });
    std::string text = words.unit(larger->unit, left / larger->milliseconds);
    if (larger + 1 == kUnits.end()) return text;
    const Unit& smaller = *(larger + 1);
    // 5,400,000 ms is 1 hour with 1,800,000 ms over, which makes 30 minutes.
    const std::int64_t rest = left % larger->milliseconds / smaller.milliseconds;
    if (rest != 0) text = words.pair(text, words.unit(smaller.unit, rest));
    return text;
}

}  // namespace Vantor::TimeFormatUtils
