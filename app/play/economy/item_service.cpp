#include "app/play/economy/item_service.h"

#include "app/foundation/contracts/i_rx_service.h"
#include "app/foundation/contracts/i_time_service.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

BuffBehaviour::BuffBehaviour(IApplicationServices& services, ItemType itemType)
    : services_(services), itemType_(itemType), timer_(services.Life()) {}

void BuffBehaviour::Init() {
    StartTimer(services_.Items().GetTime(itemType_));
}

void BuffBehaviour::SetTime(std::int64_t time) {
    StartTimer(time);
    services_.Items().SetCount(itemType_, Active() ? 1 : 0);
    onSetTime_.Invoke(time);
}

void BuffBehaviour::StartTimer(std::int64_t expireTime) {
    expireTime_ = expireTime;
    timer_.Renew();
    // It asks the clock rather than count ticks, because frames stop while the app is in the background.
    const auto tick = [this](std::int64_t) {
        if (!Active()) Expire();
    };
    services_.Rx().IntervalMilliseconds(timer_, tick, kUpdateInterval);
}

bool BuffBehaviour::Active() const {
    return services_.TimeService().Time() < expireTime_;
}

void BuffBehaviour::Expire() {
    // First, so that a listener may start the item again.
    timer_.End();
    services_.Items().SetCount(itemType_, 0);
}

ItemService::ItemService(IApplicationServices& services) : services_(services), lifetime_(services.Life()) {
    typeToBehaviour_.try_emplace(ItemType::BuffLivesNoLimit, services, ItemType::BuffLivesNoLimit);

    services.GameStateService().OnGameStateSet().Subscribe(lifetime_, [this] {
        for (auto& [type, behaviour] : typeToBehaviour_) behaviour.Init();
    });
    services.Items().OnSetCount().Subscribe(lifetime_, [this](ItemType type, int count) {
        typeToBehaviour_.at(type).OnSetCount().Invoke(count);
        services_.GameStateService().SaveAndSync();
    });
    services.Items().OnSetTime().Subscribe(lifetime_, [this](ItemType type, std::int64_t time) {
        typeToBehaviour_.at(type).SetTime(time);
        services_.GameStateService().Save();
    });
}

Subscription ItemService::SubscribeToSetCount(LifetimeRef lifetime, ItemType type, std::function<void(int)> action) {
    return typeToBehaviour_.at(type).OnSetCount().Subscribe(std::move(lifetime), std::move(action));
}

Subscription ItemService::SubscribeToSetTime(LifetimeRef lifetime, ItemType type,
                                             std::function<void(std::int64_t)> action) {
    return typeToBehaviour_.at(type).OnSetTime().Subscribe(std::move(lifetime), std::move(action));
}

}  // namespace Vantor
