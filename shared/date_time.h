#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Jastrel::Shared {

class JsonReader;
class JsonWriter;

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
constexpr std::int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
constexpr std::int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;

/// A day and a time of day in UTC.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// A moment, which JSON spells in ISO 8601.
struct DateTime {
    std::int64_t unixMilliseconds = 0;

    /// Reads "2026-03-01" and "2026-03-01T12:30[:05[.250]][Z|+02:00|+0200]". No zone means UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime From(const CalendarTime& time);

    CalendarTime Calendar() const;
    /// "2026-03-01T12:30:05Z", with milliseconds when there are any.
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

    static DateTime FromJson(const JsonReader& json);
    void ToJson(JsonWriter& writer) const;
    std::int32_t GetHashCode() const;
};

}  // namespace Jastrel::Shared
