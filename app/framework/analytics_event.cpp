/*
 * Builds an analytics event as one map in which the name is an entry like the others. A new event
 * comes from Create, which refuses an empty name, and the other setters return the event so that
 * calls chain.
 */
#include "app/framework/analytics_event.h"

#include <algorithm>

#include "shared/log.h"

namespace Vantor {

std::optional<AnalyticsEvent> AnalyticsEvent::Create(std::string eventName) {
    if (eventName.empty()) {
        Log::Warning("[AnalyticsEvent] Event name can't be null or empty value");
        return std::nullopt;
    }
    AnalyticsEvent event;
    event.eventData_["name"] = std::move(eventName);
    return event;
}

AnalyticsEvent& AnalyticsEvent::Parameter(const std::string& name, Value value) {
    // A refused empty text leaves an earlier value of that name in place.
    if (const auto* text = std::get_if<std::string>(&value); text != nullptr && text->empty()) {
        Log::Error("[AnalyticsEvent] String parameter can't be empty. Parameter " + name + " won't be added.");
    } else {
        eventData_[name] = std::move(value);
    }
    return *this;
}

AnalyticsEvent& AnalyticsEvent::Anonymize(const std::vector<std::string>& allowed) {
    // The map is emptied first, then refilled with the allowed entries. A list without "name"
    // drops the event's name too.
    for (auto& [name, value] : std::exchange(eventData_, {})) {
        if (std::find(allowed.begin(), allowed.end(), name) != allowed.end()) eventData_[name] = std::move(value);
    }
    isAnonymized_ = true;
    return *this;
}

}  // namespace Vantor
