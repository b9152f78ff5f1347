/*
 * Reads and writes item counts and times in the player's state, and tells listeners the value that
 * was stored, which can differ from the one passed in.
 */
#include "app/state/game_state/items.h"

#include "app/foundation/time_service.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

int Items::GetCount(ItemType type) const {
    return Stored().ValueOr(type, {}).count;
}

void Items::SetCount(ItemType type, int count) {
    // A count of -3 is stored and reported as 0.
    const int stored = Stored()[type].count = std::max(count, 0);
    onSetCount_.Invoke(type, stored);
}

std::int64_t Items::GetTime(ItemType type) const {
    return std::max(Stored().ValueOr(type, {}).time, time_.Time());
}

void Items::SetTime(ItemType type, std::int64_t time) {
    // When the clock reads 1000, a time of 900 is stored as 0, and GetTime then returns 1000; a
    // time of 1500 is stored unchanged.
    const std::int64_t stored = Stored()[type].time = time > time_.Time() ? time : 0;
    onSetTime_.Invoke(type, stored);
}

OrderedMap<ItemType, InventoryItem>& Items::Stored() const {
    return state_.GameState().items;
}

}  // namespace Vantor
