#pragma once

#include "app/analytics/analytics_peers.h"
#include "app/analytics/contracts/i_agregate_event_builder.h"
#include "shared/log.h"

namespace Vantor {

/// How every event begins. An empty tag is left out.
struct EventHead {
    std::string_view name;
    std::string_view st1;
    std::string_view st2;
    std::string_view st3;
    bool addFbParam = false;

    EventHead WithFacebook() const { return {name, st1, st2, st3, true}; }
};

/// The base of whatever sends events.
class AnalyticsLittleHelper {
public:
    AnalyticsLittleHelper(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder)
        : peers_(peers), eventBuilder_(eventBuilder) {}

protected:
    using Builder = IAgregateEventBuilder;

    const AnalyticsPeers& Peers() const { return peers_; }
    Builder& SharedBuilder() const { return eventBuilder_; }

    /// Whatever may throw belongs in `addRest`: there it costs this event, and never reaches the caller.
    template <class AddRest>
    void Send(const EventHead& head, const AddRest& addRest) const {
        Log::Catch("Sending an analytics event", [&] {
            addRest(eventBuilder_.Init(head.name, head.addFbParam).ST1(head.st1).ST2(head.st2).ST3(head.st3));
            eventBuilder_.Send();
        });
    }

    void Send(const EventHead& head) const {
        Send(head, [](Builder&) {});
    }

private:
    AnalyticsPeers peers_;
    IAgregateEventBuilder& eventBuilder_;
};

}  // namespace Vantor
