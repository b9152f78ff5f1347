#pragma once

#include "app/foundation/contracts/i_time_service.h"
#include "shared/core/lifetime.h"

namespace Engine {
class Scene;
}  // namespace Engine

namespace Vantor {

class IRxService;
class TimeUtils;

class TimeService final : public ITimeService {
public:
    struct Peers {
        IRxService& rx;
        Engine::Scene& scene;
        TimeUtils& clock;
    };

    TimeService(LifetimeRef lifetime, Peers peers) : peers_(peers), lifetime_(lifetime) {}

    void Init() override;
    float DeltaTime() const override;
    std::int64_t Time() const override;
    int GetTimeDifferenceInHours(std::int64_t time1, std::int64_t time2) const override;
    int GetTimeDifferenceInDays(std::int64_t time1, std::int64_t time2) const override;
    Event<std::int64_t>& TickEverySecondPassed() override { return tickEverySecondPassed_; }
    Event<std::int64_t>& TickEveryMinutePassed() override { return tickEveryMinutePassed_; }

private:
    Peers peers_;
    Event<std::int64_t> tickEverySecondPassed_;
    Event<std::int64_t> tickEveryMinutePassed_;
    Lifetime lifetime_;
};

}  // namespace Vantor
