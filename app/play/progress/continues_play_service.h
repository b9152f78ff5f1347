/*
 * Offers the run of played days to other services. Two events tell of the start and of a new day,
 * while the count itself is read and watched through an observer. That observer is this same
 * object, inherited privately, so holders of the class reach the count only by way of `Observer`.
 */
#pragma once

#include "app/play/contracts/i_continues_play_service.h"

namespace Vantor {

class IFunnelService;
class IGameStateService;
class TimeService;

class ContinuesPlayService final : public IContinuesPlayService, private IContinuePlayObserver {
public:
    ContinuesPlayService(LifetimeRef life, IGameStateService& states, TimeService& time, IFunnelService& funnels);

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

    IGameStateService& states_;
    TimeService& time_;
    IFunnelService& funnels_;
    // 0 until the game state is set.
    int value_ = 0;
    Event<> onInitialized_;
    Event<> onNewDay_;
    OptimizedEvent<int> onValueChanged_;
    // Declared last, so it is destroyed first, while the events still exist.
    Lifetime lifetime_;
};

}  // namespace Vantor
