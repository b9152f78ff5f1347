#pragma once

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_continues_play_service.h"

namespace Vantor {

class ContinuesPlayService final : public IContinuesPlayService, private IContinuePlayObserver {
public:
    explicit ContinuesPlayService(ICarServices& services);

    Event<>& OnInitialized() override { return onInitialized_; }
    Event<>& OnNewDay() override { return onNewDay_; }
    IContinuePlayObserver& Observer() override { return *this; }

private:
    int Value() const override { return value_; }
    Subscription RegisterEvent(LifetimeRef lifetime, std::function<void()> listener,
                               std::function<bool(int)> filter) override;

    void Initialize();
    void CountToday(std::int64_t now);
    std::int64_t EndOfLastCountedDay() const;

    ICarServices& services_;
    int value_ = 0;
    Event<> onInitialized_;
    Event<> onNewDay_;
    OptimizedEvent<int> onValueChanged_;
    Lifetime lifetime_;
};

}  // namespace Vantor
