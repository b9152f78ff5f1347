#pragma once

#include "app/common/contracts/i_application_services.h"
#include "app/foundation/contracts/i_time_service.h"

namespace Vantor {

class TimeService final : public ITimeService {
public:
    explicit TimeService(IApplicationServices& services) : services_(services), lifetime_(services.Life()) {}

    void Init() override;
    float DeltaTime() const override;
    std::int64_t Time() const override;
    int GetTimeDifferenceInHours(std::int64_t time1, std::int64_t time2) const override;
    int GetTimeDifferenceInDays(std::int64_t time1, std::int64_t time2) const override;
    Event<std::int64_t>& TickEverySecondPassed() override { return tickEverySecondPassed_; }
    Event<std::int64_t>& TickEveryMinutePassed() override { return tickEveryMinutePassed_; }

private:
    IApplicationServices& services_;
    Event<std::int64_t> tickEverySecondPassed_;
    Event<std::int64_t> tickEveryMinutePassed_;
    Lifetime lifetime_;
};

}  // namespace Vantor
