#include "shared/date_time.h"

#include <chrono>

#include <fmt/format.h>

#include "shared/storage/hash.h"
#include "shared/storage/json_reader.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Jastrel::Shared {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day DayOf(const CalendarTime& time) {
    return chrono::year(time.year) / time.month / time.day;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool Skip(char wanted) {
        if (!rest_.starts_with(wanted)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    bool Number(int digits, int largest, int& number) {
        for (number = 0; digits > 0 && AtDigit(); --digits) number = 10 * number + TakeDigit();
        return digits == 0 && number <= largest;
    }

    bool TimeOfDay(CalendarTime& time) {
        if (!Number(2, 23, time.hour) || !Skip(':') || !Number(2, 59, time.minute)) return false;
        if (Skip(':') && !Number(2, 59, time.second)) return false;
        if (!Skip('.')) return true;
        for (int weight = 100; AtDigit(); weight /= 10) time.millisecond += weight * TakeDigit();
        return true;
    }

    bool Zone(int& minutesAhead) {
        if (Done() || Skip('Z')) return true;
        const int sign = Skip('+') ? 1 : Skip('-') ? -1 : 0;
        int hours = 0;
        int minutes = 0;
        if (sign == 0 || !Number(2, 23, hours)) return false;
        if ((Skip(':') || !Done()) && !Number(2, 59, minutes)) return false;
        minutesAhead = sign * (60 * hours + minutes);
        return true;
    }

    bool Done() const { return rest_.empty(); }

private:
    bool AtDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }

    int TakeDigit() {
        const int digit = rest_[0] - '0';
        rest_.remove_prefix(1);
        return digit;
    }

    std::string_view rest_;
};

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scan(Trim(text));
    CalendarTime time;
    int minutesAhead = 0;
    const bool hasDay = scan.Number(4, 9999, time.year) && scan.Skip('-') && scan.Number(2, 12, time.month) &&
                        scan.Skip('-') && scan.Number(2, 31, time.day) && DayOf(time).ok();
    if (!hasDay) return std::nullopt;
    if ((scan.Skip('T') || scan.Skip(' ')) && !(scan.TimeOfDay(time) && scan.Zone(minutesAhead))) return std::nullopt;
    if (!scan.Done()) return std::nullopt;
    return DateTime{From(time).unixMilliseconds - minutesAhead * kMillisecondsPerMinute};
}

DateTime DateTime::From(const CalendarTime& time) {
    return {chrono::sys_days(DayOf(time)).time_since_epoch().count() * kMillisecondsPerDay +
            time.hour * kMillisecondsPerHour + time.minute * kMillisecondsPerMinute +
            time.second * kMillisecondsPerSecond + time.millisecond};
}

CalendarTime DateTime::Calendar() const {
    const chrono::milliseconds moment(unixMilliseconds);
    const auto days = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date{chrono::sys_days(days)};
    const chrono::hh_mm_ss clock(moment - days);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

std::string DateTime::ToString() const {
    const CalendarTime time = Calendar();
    const std::string fraction = time.millisecond == 0 ? "" : fmt::format(".{:03}", time.millisecond);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", time.year, time.month, time.day, time.hour,
                       time.minute, time.second, fraction);
}

DateTime DateTime::FromJson(const JsonReader& json) {
    if (const auto moment = Parse(json.AsString())) return *moment;
    json.Fail("expected an ISO 8601 date");
}

void DateTime::ToJson(JsonWriter& writer) const {
    writer.String(ToString());
}

std::int32_t DateTime::GetHashCode() const {
    return Hash::GetHashCode(unixMilliseconds);
}

}  // namespace Jastrel::Shared
