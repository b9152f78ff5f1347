#pragma once

#include <cstdint>

#include "app/common/contracts/primitives.h"

namespace Vantor {

class ITimeService {
public:
    virtual ~ITimeService() = default;

    /// Starts the ticks.
    virtual void Init() = 0;

    /// This frame's seconds of game time.
    virtual float DeltaTime() const = 0;
    /// Unix milliseconds by the device's clock, never going backwards within a run.
    virtual std::int64_t Time() const = 0;

    /// Whole hours or days, whichever time is the earlier.
    virtual int GetTimeDifferenceInHours(std::int64_t time1, std::int64_t time2) const = 0;
    virtual int GetTimeDifferenceInDays(std::int64_t time1, std::int64_t time2) const = 0;

    /// Each carries the number of earlier ticks.
    virtual Event<std::int64_t>& TickEverySecondPassed() = 0;
    virtual Event<std::int64_t>& TickEveryMinutePassed() = 0;
};

}  // namespace Vantor
