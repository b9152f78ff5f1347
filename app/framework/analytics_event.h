#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "shared/ordered_map.h"

namespace Vantor {

class AnalyticsEvent {
public:
    using Value = std::variant<int, std::int64_t, bool, float, double, std::string>;
    using Data = OrderedMap<std::string, Value>;

    /// Nothing, and a warning, for an empty name.
    static std::optional<AnalyticsEvent> Create(std::string eventName);

    /// Adds or replaces. An empty text is refused with an error.
    AnalyticsEvent& Parameter(const std::string& name, Value value);
    AnalyticsEvent& ST1(std::string value) { return Parameter("st1", std::move(value)); }
    AnalyticsEvent& ST2(std::string value) { return Parameter("st2", std::move(value)); }
    AnalyticsEvent& ST3(std::string value) { return Parameter("st3", std::move(value)); }
    /// Drops every other parameter. Only such an event goes out without the player's consent.
    AnalyticsEvent& Anonymize(const std::vector<std::string>& allowed = {"name", "st1", "st2", "st3"});

    /// The event's name is the entry "name".
    const Data& EventData() const { return eventData_; }
    bool IsAnonymized() const { return isAnonymized_; }

private:
    AnalyticsEvent() = default;

    Data eventData_;
    bool isAnonymized_ = false;
};

}  // namespace Vantor
