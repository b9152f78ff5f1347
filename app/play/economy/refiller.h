#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/parameters.h"
#include "app/play/contracts/i_refiller.h"
#include "app/state/model/gamer_stats.h"

namespace Vantor {

class IGameStateService;
class ISettingsService;
class TimeService;

/// Where a counter that refills with time is saved, and which parameters tune it.
struct RefilledCounter {
    int GamerStats::* current;
    std::int64_t GamerStats::* lastRefillTime;
    int Parameters::* maxValue;
    std::int64_t Parameters::* refillDuration;
};

/// Reads the state and the settings anew each time, since both may be replaced. Rests until there are both.
class Refiller final : public IRefiller {
public:
    /// `onNewValue` is to store the refilled number.
    Refiller(LifetimeRef lifetime, ISettingsService& settings, IGameStateService& state, const TimeService& time,
             RefilledCounter counter, std::function<void(int)> onNewValue);

    std::int64_t RefillDuration() const override;
    std::int64_t Time() const override;
    Event<std::int64_t>& OnTimeChanged() override { return onTimeChanged_; }

    int& Current() const;
    int MaxValue() const;
    bool IsFull() const { return Current() >= MaxValue(); }

    /// Call it before taking one: the wait begins with the first that is taken from a full counter.
    void StartIfFull();
    void Update(float deltaTime);

private:
    std::int64_t& LastRefillTime() const;
    bool IsReady() const;
    void Check();

    ISettingsService& settings_;
    IGameStateService& state_;
    const TimeService& time_;
    const RefilledCounter counter_;
    const std::function<void(int)> onNewValue_;
    float secondsToCheck_ = 0;
    Event<std::int64_t> onTimeChanged_;
    Lifetime lifetime_;
};

}  // namespace Vantor
