/*
 * Fills one analytics event at a time: Init opens it and adds the shared parameters, further calls
 * add values, and Send passes it on and clears it. A failing step empties the event, after which
 * writes and Send do nothing until the next Init.
 */
#include "app/analytics/agregate_event_builder.h"

#include "app/analytics/event_parameters.h"
#include "shared/log.h"
#include "shared/text.h"

namespace Vantor {

template <class Step>
void AgregateEventBuilder::DropIfFails(const Step& step) {
    // The check on the event comes first, so a lost event runs no further steps and Send never
    // dereferences an empty optional.
    if (event_ && !Log::Catch("Building an analytics event", step)) event_.reset();
}

IAgregateEventBuilder& AgregateEventBuilder::Init(std::string_view name, bool addFbParam) {
    if (vda_ == nullptr) return *this;
    eventName_ = name;
    event_ = AnalyticsEvent::Create(eventName_);
    DropIfFails([&] {
        EventParameters::AddDefaultParameters(*this, peers_, vda_->SessionId());
        if (addFbParam) EventParameters::AddFbParameters(*this, peers_);
        EventParameters::AddAfParameters(*this, peers_);
        Parameter("is_tester", false);
    });
    return *this;
}

IAgregateEventBuilder& AgregateEventBuilder::Parameter(std::string_view name, std::string_view value) {
    if (value.empty()) return *this;
    // The extras go in before st1 itself, and need the name that Init kept.
    if (EqualsIgnoringCase(name, "st1")) {
        DropIfFails([&] { EventParameters::AddConditionalParameters(*this, peers_, eventName_, value); });
    }
    return Write(name, std::string(value));
}

void AgregateEventBuilder::Send() {
    DropIfFails([&] { vda_->Event(*event_); });
    event_.reset();
}

IAgregateEventBuilder& AgregateEventBuilder::Write(std::string_view name, AnalyticsEvent::Value value) {
    if (event_) event_->Parameter(std::string(name), std::move(value));
    return *this;
}

}  // namespace Vantor
