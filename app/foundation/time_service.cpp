/*
 * Turns one repeating interval into second and minute events, and answers time questions from the
 * scene's frame time and the app clock.
 */
#include "app/foundation/time_service.h"

#include "app/foundation/rx_service.h"
#include "app/foundation/time_utils.h"
#include "engine/scene/scene.h"

namespace Vantor {

void TimeService::Init() {
    const auto tick = [this](std::int64_t second) {
        tickEverySecondPassed_.Invoke(second);
        // Counting starts at 0, so second 59 completes the first minute and sends 0; second 119
        // sends 1.
        if ((second + 1) % 60 == 0) tickEveryMinutePassed_.Invoke(second / 60);
    };
    peers_.rx.Interval(lifetime_, tick, 1);
}

float TimeService::DeltaTime() const {
    return peers_.scene.Time().Delta();
}

std::int64_t TimeService::Time() const {
    return peers_.clock.Time();
}

int TimeService::GetTimeDifferenceInHours(std::int64_t time1, std::int64_t time2) const {
    return static_cast<int>(std::abs(time1 - time2) / kMillisecondsPerHour);
}

int TimeService::GetTimeDifferenceInDays(std::int64_t time1, std::int64_t time2) const {
    // Both divisions drop the remainder: 47 hours apart gives 1 day.
    return GetTimeDifferenceInHours(time1, time2) / 24;
}

}  // namespace Vantor
