/*
 * Declares a builder that holds one open event and is shared by the senders that refer to it.
 * Numbers, booleans and the Value calls go straight to Write, while text and the st tags pass
 * through the text overload of Parameter, which skips empty values and reacts to st1. The adding
 * calls return the builder, so they can be chained.
 */
#pragma once

#include <optional>

#include "app/analytics/contracts/i_agregate_event_builder.h"
#include "app/analytics/vda_wrapper.h"

namespace Vantor {

class AgregateEventBuilder final : public IAgregateEventBuilder {
public:
    using IAgregateEventBuilder::Parameter;

    /// Without `vda` it builds nothing.
    AgregateEventBuilder(const AnalyticsPeers& peers, const VdaWrapper* vda) : peers_(peers), vda_(vda) {}

    IAgregateEventBuilder& Init(std::string_view name, bool addFbParam) override;

    // Belongs after Init, because the extras that st1 brings in are chosen with the event name at
    // hand.
    IAgregateEventBuilder& ST1(std::string_view area) override { return Parameter("st1", area); }
    IAgregateEventBuilder& ST2(std::string_view screen) override { return Parameter("st2", screen); }
    IAgregateEventBuilder& ST3(std::string_view detail) override { return Parameter("st3", detail); }
    IAgregateEventBuilder& Value(std::int32_t value) override { return Write("value", value); }
    IAgregateEventBuilder& Value(std::int64_t value) override { return Write("value", value); }

    IAgregateEventBuilder& Parameter(std::string_view name, std::string_view value) override;
    IAgregateEventBuilder& Parameter(std::string_view name, std::int32_t value) override { return Write(name, value); }
    IAgregateEventBuilder& Parameter(std::string_view name, std::int64_t value) override { return Write(name, value); }
    IAgregateEventBuilder& Parameter(std::string_view name, bool value) override { return Write(name, value); }
    IAgregateEventBuilder& Parameter(std::string_view name, double value) override { return Write(name, value); }

    void Send() override;

private:
    IAgregateEventBuilder& Write(std::string_view name, AnalyticsEvent::Value value);
    // Defined in the .cpp file, so only code there can instantiate it.
    template <class Step>
    void DropIfFails(const Step& step);

    AnalyticsPeers peers_;
    const VdaWrapper* vda_;
    // An own copy, because the caller's view may be gone by the time st1 is set.
    std::string eventName_;
    std::optional<AnalyticsEvent> event_;  // empty between events, and once this one is lost
};

}  // namespace Vantor
