#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/liveops/model/event_calendar.h"
#include "tools/calendar/calendar_rule.h"

namespace Calendar {

/// Where the rule lives, and what it makes, inside the content folder.
namespace Paths {
inline constexpr char kRule[] = "calendar.json";
inline constexpr char kEventCalendar[] = "tables/EventCalendar.json";
inline constexpr char kProgressEvent[] = "features/ProgressEvent.json";
inline constexpr char kWinStreakEvent[] = "features/WinStreakEvent.json";
inline constexpr char kDemo[] = "variants/demo.json";
}  // namespace Paths

/// One stretch of time, both ends in milliseconds. The next window starts at this one's finish.
struct Window {
    std::int64_t start = 0;
    std::int64_t finish = 0;
};

/// The head, the windows of `weeks` weeks from `weeksFrom` that start before `weeksUntil`, and the tail.
std::vector<Window> Windows(const CalendarRule& rule, int weeks);

struct Schedule {
    std::vector<EventCalendar> eventCalendar;
    std::vector<ProgressEventConfig> progressEvent;
    std::vector<WinStreakEventConfig> winStreakEvent;
};

/// Throws for a rule that would leave a gap, an overlap or two neighbours of the same id.
Schedule MakeSchedule(const CalendarRule& rule);

/// The files that the rule in `content` makes, by their paths inside it, with the bytes they must hold.
std::map<std::filesystem::path, std::string> ScheduleFiles(const std::filesystem::path& content);

}  // namespace Calendar
