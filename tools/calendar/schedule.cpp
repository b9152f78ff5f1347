/*
 * Turns the rule in calendar.json into the text of the event files. ReadRule parses it,
 * MakeSchedule checks it and lays the events out over stretches of time, and ScheduleFiles renders
 * the result as JSON. Except for the star race, which gets one row for the whole time, the events
 * follow the list that Windows returns, and a window's index there picks its model, id or tasks.
 * The demo variant is made beside the schedule, from other content files. Nothing here writes to
 * disk; a rule that breaks a check throws before there is any result.
 */
#include "tools/calendar/schedule.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/content/model/settings.h"
#include "shared/storage/files.h"
#include "shared/storage/json.h"

namespace Calendar {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kWeek = 7 * kMillisecondsPerDay;
// 1970-01-01 was a Thursday.
constexpr std::int64_t kMondayOffset = 4 * kMillisecondsPerDay;

void Require(bool condition, const std::string& message) {
    if (!condition) throw std::runtime_error("calendar.json: " + message);
}

// The ids are used as a ring, so the last is compared with the first as well: 1, 2, 1 is refused,
// because the turn after the third starts again with 1.
void CheckIds(std::string_view event, const std::vector<int>& ids) {
    Require(ids.size() >= 2, fmt::format("{} needs two models at least, to take turns", event));
    for (std::size_t index = 0; index < ids.size(); ++index) {
        Require(ids[index] >= 1, fmt::format("{} has the id {}; ids begin at 1", event, ids[index]));
        Require(ids[index] != ids[(index + 1) % ids.size()],
                fmt::format("{} would run model {} twice in a row", event, ids[index]));
    }
}

void CheckRule(const CalendarRule& rule) {
    const std::int64_t first = rule.weeksFrom.unixMilliseconds;
    // The offset is 1970-01-05, the first Monday after the epoch. Tuesday 1970-01-06 leaves a
    // remainder of one day and is refused. The later windows start whole weeks after this date, so
    // they fall on Mondays too.
    Require((first - kMondayOffset) % kWeek == 0, "weeksFrom must be a Monday at midnight UTC");
    // Strictly rising dates give the head a length above zero and make room for at least one
    // window between head and tail.
    Require(rule.headFrom < rule.weeksFrom && rule.weeksFrom < rule.weeksUntil && rule.weeksUntil < rule.tailUntil,
            "the dates must follow each other: headFrom, weeksFrom, weeksUntil, tailUntil");
    CheckIds("rewardRush", rule.rewardRush);
    CheckIds("extendedRewardRush", rule.extendedRewardRush);
    CheckIds("tropicalAdventure", rule.tropicalAdventure);
    Require(rule.starRace >= 1, "starRace needs an id from 1");
    // Windows steps by this number, and with 0 its loop would never end.
    for (const int weeks : {rule.progressEvent.weeks, rule.winStreakEvent.weeks})
        Require(weeks >= 1, "a remote event's window lasts a week at least");
    for (const int id : {rule.progressEvent.firstId, rule.winStreakEvent.firstId})
        Require(id >= 1, "a remote event's ids begin at 1");
    // ProgressOccurrence takes a remainder by the number of tasks, which must not be zero.
    Require(!rule.progressEvent.tasks.empty() && !rule.progressEvent.steps.empty(),
            "the progress event needs tasks and steps");
}

EventCalendar EmptyRow(int id, std::int64_t start) {
    EventCalendar row;
    row.id = id;
    row.startDate = start;
    row.ClearAllFields();
    return row;
}

ActivationDate WindowDates(const Window& window) {
    return {{window.start}, {window.finish}};
}

// Copies the rule's template and fills in what differs from window to window: the id and the
// dates. With a firstId of 10, the head gets 10, the first window after it 11, and so on without a
// gap.
template <class Config>
Config Occurrence(const RemoteEventRule<Config>& rule, int index, const Window& window) {
    Config config = rule.config;
    config.featureInstanceId = rule.firstId + index;
    config.identifier = config.featureInstanceId;
    config.startDate = {window.start};
    config.endDate = {window.finish};
    config.activationDates = {WindowDates(window)};
    return config;
}

ProgressEventConfig ProgressOccurrence(const ProgressEventRule& rule, int index, const Window& window) {
    ProgressEventConfig config = Occurrence(rule, index, window);
    // Items that came with the template must go, or the new ones would be added behind them.
    config.eventItems.clear();
    const std::size_t steps = rule.steps.size();
    for (std::size_t step = 0; step < steps; ++step) {
        // The tasks run on from one occurrence to the next, while the rewards stay with their
        // step. With 3 steps and 5 tasks, occurrence 0 takes tasks 0, 1, 2 and occurrence 1 takes
        // 3, 4, 0.
        const TaskRule& task = rule.tasks[(index * steps + step) % rule.tasks.size()];
        const StepRewardsRule& rewards = rule.steps[step];
        config.eventItems.push_back({.taskType = task.taskType,
                                     .taskRequirement = task.taskRequirement,
                                     .rewardTypes = rewards.rewardTypes,
                                     .rewardQuantities = rewards.rewardQuantities});
    }
    return config;
}

/// One record a line, so that a change of the rule reads well in a diff.
template <class Record>
std::string Lines(const std::vector<Record>& records) {
    // An empty list still gives a valid array, with the two brackets on lines of their own.
    std::string text = "[\n";
    for (std::size_t index = 0; index < records.size(); ++index) {
        text += "  " + JSON::Stringify(records[index]) + (index + 1 < records.size() ? ",\n" : "\n");
    }
    return text + "]\n";
}

/// The board events' models, the tutorial and the grand prix, as they are, with the level lowered, the tutorial off
/// and the grand prix on.
std::string DemoVariant(const fs::path& content, const DemoRule& demo) {
    const auto read = [&](const char* file) { return JsonDocument::Parse(ReadFile(content / file), file); };
    const JsonDocument tutorialDocument = read("features/RewardRushTutorial.json");
    auto tutorial = JSON::Read<std::vector<RewardRushTutorialConfig>>(tutorialDocument.Root());
    Require(tutorial.size() == 1, "features/RewardRushTutorial.json must hold one configuration");
    tutorial.front().isActive = false;
    const JsonDocument grandPrixDocument = read("features/GoldenGrandPrix.json");
    auto grandPrix = JSON::Read<std::vector<GrandPrixEventConfig>>(grandPrixDocument.Root());
    Require(grandPrix.size() == 1, "features/GoldenGrandPrix.json must hold one configuration");
    grandPrix.front().enable = true;
    grandPrix.front().minimumLevel = demo.minimumLevel;

    // The pointer only tells the compiler which model to read; it is null and never followed. The
    // level is set in each row, whatever it was before.
    const auto lowered = [&]<class Model>(const char* file, Model*) {
        auto rows = JSON::Read<std::vector<Model>>(read(file).Root());
        for (Model& row : rows) row.minLevel = demo.minimumLevel;
        return Lines(rows);
    };
    std::string text = "{\n";
    text += "\"RewardRush\": " + lowered("tables/RewardRush.json", static_cast<RewardRushModel*>(nullptr)) + ",\n";
    text += "\"ExtendedRewardRush\": " +
            lowered("tables/ExtendedRewardRush.json", static_cast<RewardRushExtendedModel*>(nullptr)) + ",\n";
    text += "\"EventMiniEpisode\": " +
            lowered("tables/EventMiniEpisode.json", static_cast<TropicalAdventureModel*>(nullptr)) + ",\n";
    text += "\"StarRace\": " + lowered("tables/StarRace.json", static_cast<StarRaceModel*>(nullptr)) + ",\n";
    text += "\"RewardRushTutorial\": " + JSON::Stringify(tutorial.front()) + ",\n";
    text += "\"GoldenGrandPrix\": " + JSON::Stringify(grandPrix.front()) + "\n}\n";
    return text;
}

/// A configuration without its window, which each occurrence fills in.
template <class Config>
Config ReadTemplate(const JsonReader& json) {
    // The template's members are copied as raw text and placeholders for the three date members
    // are added, so that the object can be parsed as a full configuration. Occurrence later
    // overwrites all three.
    JsonWriter writer;
    writer.BeginObject();
    for (const JsonReader::Member& member : json.Members()) writer.Key(member.key).Raw(member.value.Text());
    const std::string noDate = JSON::Stringify(DateTime{});
    writer.Key("startDate").Raw(noDate).Key("endDate").Raw(noDate).Key("activationDates").Raw("[]");
    return JSON::Parse<Config>(writer.EndObject().Text());
}

}  // namespace

CalendarRule ReadRule(const JsonReader& json) {
    auto rule = JSON::Read<CalendarRule>(json);
    // This must follow the reading of the whole rule, since it replaces the config there with the
    // one that has the placeholder dates.
    rule.progressEvent.config = ReadTemplate<ProgressEventConfig>(json["progressEvent"]["config"]);
    rule.winStreakEvent.config = ReadTemplate<WinStreakEventConfig>(json["winStreakEvent"]["config"]);
    return rule;
}

std::vector<Window> Windows(const CalendarRule& rule, int weeks) {
    std::vector<Window> windows{{rule.headFrom.unixMilliseconds, rule.weeksFrom.unixMilliseconds}};
    // Only the start is held against weeksUntil, so the last window may run past it. Three weeks
    // cut into windows of two give starts at weeks 0 and 2, and the second ends at week 4.
    for (std::int64_t start = rule.weeksFrom.unixMilliseconds; start < rule.weeksUntil.unixMilliseconds;
         start += weeks * kWeek) {
        windows.push_back({start, start + weeks * kWeek});
    }
    // The tail begins where the last window really ended, not at weeksUntil, so the two meet
    // without a gap.
    windows.push_back({windows.back().finish, rule.tailUntil.unixMilliseconds});
    return windows;
}

Schedule MakeSchedule(const CalendarRule& rule) {
    // Must come first: the loops and remainders below rely on window lengths of at least 1 and on
    // lists that are not empty.
    CheckRule(rule);
    Schedule schedule;

    EventCalendar race = EmptyRow(1, rule.headFrom.unixMilliseconds);
    race.SetEntry(CalendarFeature::StarRace, rule.starRace,
                  rule.tailUntil.unixMilliseconds - rule.headFrom.unixMilliseconds);
    schedule.eventCalendar.push_back(race);

    const std::vector<Window> weeks = Windows(rule, 1);
    for (std::size_t index = 0; index < weeks.size(); ++index) {
        const Window& window = weeks[index];
        // Row ids count on from the star race's row, which has 1, so the head's row gets 2.
        EventCalendar row = EmptyRow(static_cast<int>(schedule.eventCalendar.size()) + 1, window.start);
        const std::int64_t duration = window.finish - window.start;
        // The head is index 0 and takes the first id of each list. Lists of different lengths turn
        // independently: at index 2, a list of two is back at its first id and a list of three is
        // at its last.
        const auto modelOf = [index](const std::vector<int>& ids) { return ids[index % ids.size()]; };
        row.SetEntry(CalendarFeature::RewardRush, modelOf(rule.rewardRush), duration);
        row.SetEntry(CalendarFeature::RewardRushExtended, modelOf(rule.extendedRewardRush), duration);
        row.SetEntry(CalendarFeature::TropicalAdventure, modelOf(rule.tropicalAdventure), duration);
        schedule.eventCalendar.push_back(row);
    }

    // The remote events have window lengths of their own, so after the common head their borders
    // need not match those of the weekly rows.
    const std::vector<Window> progressWindows = Windows(rule, rule.progressEvent.weeks);
    for (std::size_t index = 0; index < progressWindows.size(); ++index) {
        schedule.progressEvent.push_back(
            ProgressOccurrence(rule.progressEvent, static_cast<int>(index), progressWindows[index]));
    }
    const std::vector<Window> streakWindows = Windows(rule, rule.winStreakEvent.weeks);
    for (std::size_t index = 0; index < streakWindows.size(); ++index) {
        schedule.winStreakEvent.push_back(
            Occurrence(rule.winStreakEvent, static_cast<int>(index), streakWindows[index]));
    }
    return schedule;
}

std::map<fs::path, std::string> ScheduleFiles(const fs::path& content) {
    const JsonDocument ruleDocument = JsonDocument::Parse(ReadFile(content / Paths::kRule), Paths::kRule);
    const CalendarRule rule = ReadRule(ruleDocument.Root());
    const Schedule schedule = MakeSchedule(rule);
    // None of these four files is read to make them, so a second run on the written content gives
    // the same bytes.
    return {
        {Paths::kEventCalendar, Lines(schedule.eventCalendar)},
        {Paths::kProgressEvent, Lines(schedule.progressEvent)},
        {Paths::kWinStreakEvent, Lines(schedule.winStreakEvent)},
        {Paths::kDemo, DemoVariant(content, rule.demo)},
    };
}

}  // namespace Calendar
