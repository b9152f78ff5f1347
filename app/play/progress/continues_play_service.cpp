/*
 * Counts the days in a row on which the player has played. Once the game state is set, its last
 * counted time is compared with the clock, which decides between no change, a longer run and a
 * reset. The count lives in the game state, and `value_` mirrors it so that observers are called
 * only when it differs.
 */
#include "app/play/progress/continues_play_service.h"

#include "app/analytics/contracts/i_funnel_service.h"
#include "app/foundation/time_service.h"
#include "app/foundation/time_utils.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

ContinuesPlayService::ContinuesPlayService(LifetimeRef life, IGameStateService& states, TimeService& time,
                                           IFunnelService& funnels)
    : states_(states), time_(time), funnels_(funnels), lifetime_(life) {
    states.OnGameStateSet().Once(lifetime_, [this] { Initialize(); });
}

Subscription ContinuesPlayService::RegisterEvent(LifetimeRef lifetime, std::function<void()> listener,
                                                 std::function<bool(int)> filter) {
    return onValueChanged_.Subscribe(std::move(lifetime), [listener, filter](int value) {
        if (filter(value)) listener();
    });
}

void ContinuesPlayService::Initialize() {
    value_ = states_.GameState().daysInRow;
    onInitialized_.Invoke();

    const std::int64_t now = time_.Time();
    std::int64_t& lastCounted = states_.GameState().stats.lastUpdatedPlayedTime;
    // A first login, or a state without a counted time, starts from now, so no new day is
    // announced.
    if (lastCounted == 0 || funnels_.LoginFunnel().IsFirstLogin()) {
        lastCounted = now;
    } else if (EndOfLastCountedDay() < now) {
        onNewDay_.Invoke();
    }
    CountToday(now);
}

void ContinuesPlayService::CountToday(std::int64_t now) {
    GameState& state = states_.GameState();
    const std::int64_t sinceEnd = now - EndOfLastCountedDay();
    // The very moment that ends the next day counts neither as that day nor as a missed one.
    if (sinceEnd > 0 && sinceEnd != kMillisecondsPerDay) {
        // One hour past the end of the last counted day turns a run of 4 into 5; at 25 hours past
        // it a whole day was missed, and the run falls to 0.
        state.daysInRow = sinceEnd < kMillisecondsPerDay ? state.daysInRow + 1 : 0;
        state.stats.lastUpdatedPlayedTime = now;
    }
    // `std::exchange` stores the new count before the listeners run, so `Value` already gives it
    // to them.
    if (std::exchange(value_, state.daysInRow) != state.daysInRow) onValueChanged_.Invoke(value_);
}

std::int64_t ContinuesPlayService::EndOfLastCountedDay() const {
    const std::int64_t lastCounted = states_.GameState().stats.lastUpdatedPlayedTime;
    return lastCounted + TimeUtils::TimestampToEndOfDay(lastCounted);
}

}  // namespace Vantor
