#pragma once

#include <cstdint>

#include "app/common/contracts/primitives.h"
#include "shared/core/lifetime.h"

namespace Engine {
class Scene;
}  // namespace Engine

namespace Vantor {

class RxService;
class TimeUtils;

class TimeService final {
public:
    struct Peers {
        RxService& rx;
        Engine::Scene& scene;
        TimeUtils& clock;
    };

    TimeService(LifetimeRef lifetime, Peers peers) : peers_(peers), lifetime_(lifetime) {}

    /// Starts the ticks.
    void Init();

    /// This frame's seconds of game time.
    float DeltaTime() const;
    /// Unix milliseconds by the device's clock, never going backwards within a run.
    std::int64_t Time() const;

    /// Whole hours or days, whichever time is the earlier.
    int GetTimeDifferenceInHours(std::int64_t time1, std::int64_t time2) const;
    int GetTimeDifferenceInDays(std::int64_t time1, std::int64_t time2) const;

    /// Each carries the number of earlier ticks.
    Event<std::int64_t>& TickEverySecondPassed() { return tickEverySecondPassed_; }
    Event<std::int64_t>& TickEveryMinutePassed() { return tickEveryMinutePassed_; }

private:
    Peers peers_;
    Event<std::int64_t> tickEverySecondPassed_;
    Event<std::int64_t> tickEveryMinutePassed_;
    Lifetime lifetime_;
};

}  // namespace Vantor
