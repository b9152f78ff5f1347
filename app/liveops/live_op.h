#pragma once

#include <cstdint>
#include <optional>

#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"
#include "app/liveops/contracts/i_live_op.h"

namespace Vantor {

/// Holds one live op's current and previous occurrence, and tells when the current one has ended.
/// It never chooses: the activator, and a few event rules, call `SetEntity`.
template <class T>
class LiveOpManager final : public ILiveOpManager<T> {
public:
    using typename ILiveOpManager<T>::EntityEvent;

    /// Milliseconds between an occurrence's finish time and `OnExpired`.
    static constexpr std::int64_t kExpireOffset = 500;

    LiveOpManager(TimeService& time, RxService& rx) : time_(time), rx_(rx) {}

    LiveOpEntity<T> Entity() const override { return entity_; }
    LiveOpEntity<T> LastEntity() const override { return lastEntity_; }

    void SetEntity(LiveOpEntity<T> entity) override {
        const bool changed = !(entity_ == entity);
        if (changed) onBeforeChanged_.Invoke(entity_);
        lastEntity_ = entity_;
        entity_ = entity;
        // Handlers may set another occurrence; each gets the one it was raised for.
        if (changed) onChanged_.Invoke(entity);
        ArmExpiry();
    }

    EntityEvent& OnBeforeChanged() override { return onBeforeChanged_; }
    EntityEvent& OnChanged() override { return onChanged_; }
    EntityEvent& OnExpired() override { return onExpired_; }

private:
    /// One pending timer at most; every `SetEntity` replaces it.
    void ArmExpiry() {
        timer_.reset();
        if (entity_.IsEmpty()) return;
        timer_.emplace();
        const std::int64_t delay = entity_.duration.FinishTime() - time_.Time() + kExpireOffset;
        rx_.DelayMilliseconds(*timer_, [this] { onExpired_.Invoke(entity_); }, static_cast<double>(delay));
    }

    TimeService& time_;
    RxService& rx_;
    LiveOpEntity<T> entity_;
    LiveOpEntity<T> lastEntity_;
    EntityEvent onBeforeChanged_;
    EntityEvent onChanged_;
    EntityEvent onExpired_;
    std::optional<Lifetime> timer_;
};

/// The base of every event object: the manager that holds its occurrence and the activator that chooses it.
template <class Interface, class T>
class LiveOp : public Interface {
public:
    LiveOp(ILiveOpActivator& activator, ILiveOpManager<T>& manager) : activator_(activator), manager_(manager) {}

    ILiveOpActivator& Activator() override { return activator_; }
    ILiveOpManager<T>& Manager() override { return manager_; }

private:
    ILiveOpActivator& activator_;
    ILiveOpManager<T>& manager_;
};

}  // namespace Vantor
