#pragma once

#include <cstdint>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

/// Builds one event at a time: `Init(...).ST1(...).Parameter(...).Send()`. Keys keep the order in which they were first
/// written, and an empty text writes nothing.
class IAgregateEventBuilder {
public:
    virtual ~IAgregateEventBuilder() = default;

    /// Drops an unsent event, and starts a new one with the default parameters.
    virtual IAgregateEventBuilder& Init(std::string_view name, bool addFbParam) = 0;

    /// The area, the screen and the detail. "gameplay" as the area brings in the running level's parameters.
    virtual IAgregateEventBuilder& ST1(std::string_view area) = 0;
    virtual IAgregateEventBuilder& ST2(std::string_view screen) = 0;
    virtual IAgregateEventBuilder& ST3(std::string_view detail) = 0;

    virtual IAgregateEventBuilder& Value(std::int32_t value) = 0;
    virtual IAgregateEventBuilder& Value(std::int64_t value) = 0;

    virtual IAgregateEventBuilder& Parameter(std::string_view name, std::string_view value) = 0;
    virtual IAgregateEventBuilder& Parameter(std::string_view name, std::int32_t value) = 0;
    virtual IAgregateEventBuilder& Parameter(std::string_view name, std::int64_t value) = 0;
    virtual IAgregateEventBuilder& Parameter(std::string_view name, bool value) = 0;
    virtual IAgregateEventBuilder& Parameter(std::string_view name, double value) = 0;

    /// Without it, a literal would be written as `true`.
    IAgregateEventBuilder& Parameter(std::string_view name, const char* value) {
        return Parameter(name, std::string_view(value));
    }

    template <NamedEnum Enum>
    IAgregateEventBuilder& Parameter(std::string_view name, Enum value) {
        return Parameter(name, std::string_view(EnumName(value)));
    }

    virtual void Send() = 0;
};

}  // namespace Vantor
