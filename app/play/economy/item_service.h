/*
 * Declares the timed item service and the behaviour it keeps for an item. The behaviour owns the
 * timer and the events, IItems holds the stored count and end time, and ItemService carries
 * changes between them.
 */
#pragma once

#include <map>

#include "app/play/contracts/i_item_service.h"

namespace Vantor {

class IGameStateService;
class IItems;
class RxService;
class TimeService;

/// Follows one timed item, and turns its end time into a count of 1 or 0.
class BuffBehaviour {
public:
    BuffBehaviour(LifetimeRef life, IItems& items, RxService& rx, TimeService& time, ItemType itemType);

    Event<int>& OnSetCount() { return onSetCount_; }
    Event<std::int64_t>& OnSetTime() { return onSetTime_; }

    /// Takes up the stored end time.
    void Init();
    void SetTime(std::int64_t time);

private:
    // In milliseconds, so an item may still count as present for about a second after its end
    // time.
    static constexpr double kUpdateInterval = 1000;

    void StartTimer(std::int64_t expireTime);
    bool Active() const;
    void Expire();

    IItems& items_;
    RxService& rx_;
    TimeService& time_;
    const ItemType itemType_;
    // A copy of the end time for the ticks to compare with; 0 until Init or SetTime.
    std::int64_t expireTime_ = 0;
    Event<int> onSetCount_;
    Event<std::int64_t> onSetTime_;
    // Covers one run of the ticks: renewed at each start and ended on expiry, apart from the
    // service's own lifetime.
    Lifetime timer_;
};

class ItemService final : public IItemService {
public:
    ItemService(LifetimeRef life, IGameStateService& states, IItems& items, RxService& rx, TimeService& time);

    IItems& Items() override { return items_; }
    bool ItemExists(ItemType type) const override;

    Subscription SubscribeToSetCount(LifetimeRef lifetime, ItemType type, std::function<void(int)> action) override;
    Subscription SubscribeToSetTime(LifetimeRef lifetime, ItemType type,
                                    std::function<void(std::int64_t)> action) override;

private:
    IGameStateService& states_;
    IItems& items_;
    std::map<ItemType, BuffBehaviour> typeToBehaviour_;
    Lifetime lifetime_;
};

}  // namespace Vantor
