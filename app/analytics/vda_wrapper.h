#pragma once

#include <string>

#include "app/analytics/analytics_peers.h"
#include "app/framework/analytics_event.h"

namespace Vantor {

/// The way out to the sinks. Without a framework, it drops what it is given.
class VdaWrapper {
public:
    /// Flushes what the sink has collected so far, as soon as it has started.
    explicit VdaWrapper(const AnalyticsPeers& peers);

    /// Both are empty until the sink has started.
    std::string UserId() const;
    std::string SessionId() const;
    bool IsInitialized() const;

    void Event(const AnalyticsEvent& event) const;
    /// To the game's own sink alone, reduced to what may go out without consent.
    void AnonymousEvent(const AnalyticsEvent::Data& event) const;
    void Flush() const;

private:
    ZFramework* framework_;
    Lifetime waiting_;
};

}  // namespace Vantor
