#pragma once

#include <cstdint>

#include "app/common/contracts/primitives.h"
#include "engine/platform/system.h"
#include "shared/date_time.h"

namespace Vantor {

/// The app clock, in Unix milliseconds. When the device's clock is set back, it stands still until that has caught up.
class TimeUtils {
public:
    explicit TimeUtils(const IClock& clock) : clock_(clock) {}

    std::int64_t Time() { return oldTime_ = std::max(oldTime_, clock_.UtcMilliseconds()); }

    /// Local time minus UTC, in milliseconds.
    std::int64_t UtcOffset() const { return clock_.UtcOffsetSeconds() * kMillisecondsPerSecond; }
    CalendarTime ToLocal(std::int64_t timestamp) const { return DateTime{timestamp + UtcOffset()}.Calendar(); }

    /// The milliseconds until 23:59:59 of the same UTC day, so negative in that day's last second.
    static std::int64_t TimestampToEndOfDay(std::int64_t timestamp) {
        const CalendarTime now = DateTime{timestamp}.Calendar();
        return DateTime::From({now.year, now.month, now.day, 23, 59, 59}).unixMilliseconds - timestamp;
    }

private:
    const IClock& clock_;
    std::int64_t oldTime_ = 0;
};

}  // namespace Vantor
