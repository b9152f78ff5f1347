/*
 * Gives access to the items inside the player's state; the object itself owns only the two events.
 */
#pragma once

#include "app/state/contracts/i_items.h"
#include "app/state/model/inventory.h"

namespace Vantor {

class IGameStateService;
class TimeService;

/// Kept in the player's state.
class Items final : public IItems {
public:
    Items(const TimeService& time, IGameStateService& state) : time_(time), state_(state) {}

    Event<ItemType, int>& OnSetCount() override { return onSetCount_; }
    Event<ItemType, std::int64_t>& OnSetTime() override { return onSetTime_; }
    int GetCount(ItemType type) const override;
    void SetCount(ItemType type, int count) override;
    std::int64_t GetTime(ItemType type) const override;
    void SetTime(ItemType type, std::int64_t time) override;

private:
    // Asks for the state at each call, because a load can replace the object that holds the items.
    // The setters change it in memory and request no save.
    OrderedMap<ItemType, InventoryItem>& Stored() const;

    const TimeService& time_;
    IGameStateService& state_;
    Event<ItemType, int> onSetCount_;
    Event<ItemType, std::int64_t> onSetTime_;
};

}  // namespace Vantor
