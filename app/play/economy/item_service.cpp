/*
 * Runs items that last until a set time. A time change from IItems goes to the item's behaviour,
 * which restarts its timer and sets the count to 1 or 0; a count change goes on to the subscribers
 * and is saved. When a tick finds the end time passed, the count drops to 0, which is how others
 * learn that the item is over.
 */
#include "app/play/economy/item_service.h"

#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_items.h"

namespace Vantor {

BuffBehaviour::BuffBehaviour(LifetimeRef life, IItems& items, RxService& rx, TimeService& time, ItemType itemType)
    : items_(items), rx_(rx), time_(time), itemType_(itemType), timer_(life) {}

void BuffBehaviour::Init() {
    // Sets no count: an item that ran out while the app was closed is put to 0 by the first tick.
    StartTimer(items_.GetTime(itemType_));
}

void BuffBehaviour::SetTime(std::int64_t time) {
    // Must come first, as Active() below compares the clock with the end time stored here.
    StartTimer(time);
    items_.SetCount(itemType_, Active() ? 1 : 0);
    onSetTime_.Invoke(time);
}

void BuffBehaviour::StartTimer(std::int64_t expireTime) {
    expireTime_ = expireTime;
    // Ends the ticks of the previous run, so that two timers never watch the same item.
    timer_.Renew();
    // It asks the clock rather than count ticks, because frames stop while the app is in the background.
    const auto tick = [this](std::int64_t) {
        if (!Active()) Expire();
    };
    rx_.IntervalMilliseconds(timer_, tick, kUpdateInterval);
}

bool BuffBehaviour::Active() const {
    return time_.Time() < expireTime_;
}

void BuffBehaviour::Expire() {
    // First, so that a listener may start the item again.
    timer_.End();
    items_.SetCount(itemType_, 0);
}

ItemService::ItemService(LifetimeRef life, IGameStateService& states, IItems& items, RxService& rx, TimeService& time)
    : states_(states), items_(items), lifetime_(life) {
    // Built in place in a map node, whose address stays fixed; the timer's lambda holds that
    // address.
    typeToBehaviour_.try_emplace(ItemType::BuffLivesNoLimit, life, items, rx, time, ItemType::BuffLivesNoLimit);

    states.OnGameStateSet().Subscribe(lifetime_, [this] {
        for (auto& [type, behaviour] : typeToBehaviour_) behaviour.Init();
    });
    items.OnSetCount().Subscribe(lifetime_, [this](ItemType type, int count) {
        typeToBehaviour_.at(type).OnSetCount().Invoke(count);
        states_.SaveAndSync();
    });
    items.OnSetTime().Subscribe(lifetime_, [this](ItemType type, std::int64_t time) {
        // at() throws for a type with no behaviour, so an item needs its entry in the map before
        // its time or count can change.
        typeToBehaviour_.at(type).SetTime(time);
        states_.Save();
    });
}

bool ItemService::ItemExists(ItemType type) const {
    return items_.GetCount(type) > 0;
}

Subscription ItemService::SubscribeToSetCount(LifetimeRef lifetime, ItemType type, std::function<void(int)> action) {
    return typeToBehaviour_.at(type).OnSetCount().Subscribe(std::move(lifetime), std::move(action));
}

Subscription ItemService::SubscribeToSetTime(LifetimeRef lifetime, ItemType type,
                                             std::function<void(std::int64_t)> action) {
    return typeToBehaviour_.at(type).OnSetTime().Subscribe(std::move(lifetime), std::move(action));
}

}  // namespace Vantor
