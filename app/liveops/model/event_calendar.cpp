/*
 * Reads and writes one calendar row's id and duration for a feature chosen at run time. Each
 * access goes through a table of member pointers, which turns the feature into the two fields that
 * belong to it. The tests for emptiness and the clearing are built on those accessors and share
 * the marker `kDefaultFieldValue`.
 */
#include "app/liveops/model/event_calendar.h"

#include <array>

#include "shared/list.h"

namespace Vantor {

namespace {

struct EventCalendarEntry {
    int EventCalendar::* id;
    std::int64_t EventCalendar::* duration;
};

const EventCalendarEntry& EntryOf(CalendarFeature feature) {
    // The enum's value is the index, so rows follow the order of `CalendarFeature`: `StarRace` is
    // 3 and takes the fourth row. A row out of place would send reads and writes to another
    // feature's fields.
    static constexpr std::array<EventCalendarEntry, kCalendarFeatures.size()> kEntries = {{
        {&EventCalendar::rewardRushId, &EventCalendar::rewardRushDuration},
        {&EventCalendar::extendedRewardRushId, &EventCalendar::extendedRewardRushDuration},
        {&EventCalendar::tropicalAdventureId, &EventCalendar::tropicalAdventureDuration},
        {&EventCalendar::starRaceId, &EventCalendar::starRaceDuration},
        {&EventCalendar::splashScreenId, &EventCalendar::splashScreenDuration},
    }};
    return kEntries.at(static_cast<std::size_t>(feature));
}

}  // namespace

int EventCalendar::GetEntryId(CalendarFeature feature) const {
    return this->*EntryOf(feature).id;
}

std::int64_t EventCalendar::GetEntryDuration(CalendarFeature feature) const {
    return this->*EntryOf(feature).duration;
}

bool EventCalendar::IsEntryEmpty(CalendarFeature feature) const {
    // A default-constructed calendar holds zeros, so it is not empty until its fields are cleared.
    return GetEntryId(feature) == kDefaultFieldValue && GetEntryDuration(feature) == kDefaultFieldValue;
}

bool EventCalendar::AreAllFieldsEmpty() const {
    return List::All(kCalendarFeatures, [this](CalendarFeature feature) { return IsEntryEmpty(feature); });
}

void EventCalendar::SetEntry(CalendarFeature feature, int modelId, std::int64_t duration) {
    this->*EntryOf(feature).id = modelId;
    this->*EntryOf(feature).duration = duration;
}

void EventCalendar::ClearField(CalendarFeature feature) {
    SetEntry(feature, kDefaultFieldValue, kDefaultFieldValue);
}

void EventCalendar::ClearAllFields() {
    for (const CalendarFeature feature : kCalendarFeatures) ClearField(feature);
}

}  // namespace Vantor
