/*
 * Turns elapsed time into units of a counter in the saved state. Update checks about once a
 * second, and a new state or new settings cause a check at once; Check moves the start of the wait
 * forward by whole periods and passes the new count to the owner's callback, which stores it.
 */
#include "app/play/economy/refiller.h"

#include "app/foundation/time_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

Refiller::Refiller(LifetimeRef lifetime, ISettingsService& settings, IGameStateService& state, const TimeService& time,
                   RefilledCounter counter, std::function<void(int)> onNewValue)
    : settings_(settings),
      state_(state),
      time_(time),
      counter_(counter),
      onNewValue_(std::move(onNewValue)),
      lifetime_(lifetime) {
    settings.OnSettingsSet().Subscribe(lifetime_, [this] { Check(); });
    state.OnGameStateSet().Subscribe(lifetime_, [this] { Check(); });
}

std::int64_t Refiller::RefillDuration() const {
    return settings_.GetParameters().*counter_.refillDuration;
}

std::int64_t Refiller::Time() const {
    // What is left of the wait: a duration of 1800 begun at 1000 leaves 1200 at 1600.
    return RefillDuration() + LastRefillTime() - time_.Time();
}

int& Refiller::Current() const {
    return state_.GameState().stats.*counter_.current;
}

int Refiller::MaxValue() const {
    return settings_.GetParameters().*counter_.maxValue;
}

void Refiller::StartIfFull() {
    // Without this, the first unit taken would inherit a wait already partly over and come back
    // early.
    if (IsFull()) LastRefillTime() = time_.Time();
}

void Refiller::Update(float deltaTime) {
    secondsToCheck_ -= deltaTime;
    // The countdown goes on while the data is not ready, so the first frame that has both checks
    // at once.
    if (secondsToCheck_ >= 0 || !IsReady()) return;
    secondsToCheck_ = 1;
    Check();
    onTimeChanged_.Invoke(Time());
}

std::int64_t& Refiller::LastRefillTime() const {
    return state_.GameState().stats.*counter_.lastRefillTime;
}

bool Refiller::IsReady() const {
    return state_.HasGameState() && settings_.ContentSet();
}

void Refiller::Check() {
    if (!IsReady()) return;
    const std::int64_t now = time_.Time();
    const std::int64_t duration = RefillDuration();
    // Whole periods passed. A duration of 0 gives none instead of a division by zero, and a clock
    // set back gives less than 1 and ends the check.
    const std::int64_t count = duration > 0 ? (now - LastRefillTime()) / duration : 0;
    if (count < 1) return;

    const auto [earliest, latest] = std::minmax({duration * MaxValue(), now});
    // Keeps the unfinished part of the wait: with a duration of 100, a start at 1000 and now at
    // 1250, two units are due and the start becomes 1200. The bounds are sorted above because
    // clamp needs the lower one first.
    LastRefillTime() = std::clamp(LastRefillTime() + duration * count, earliest, latest);
    // A counter above its maximum is left alone, so bought or rewarded extras are not cut.
    if (!IsFull()) onNewValue_(static_cast<int>(std::min<std::int64_t>(MaxValue(), Current() + count)));
}

}  // namespace Vantor
