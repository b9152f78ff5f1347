#pragma once

namespace Vantor {

/// The base of an event's own analytics. A feature's list of the services that its views use hands one out by its
/// interface, `EventAnalytics<IWinStreakAnalytics>()`, so that a new event's screens reach theirs with no accessor of
/// their own.
class IEventAnalytics {
public:
    virtual ~IEventAnalytics() = default;
};

}  // namespace Vantor
