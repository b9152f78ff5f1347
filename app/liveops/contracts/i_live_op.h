#pragma once

#include "app/common/contracts/primitives.h"
#include "app/liveops/model/live_op_entity.h"

namespace Vantor {

class ILiveOpActivator {
public:
    virtual ~ILiveOpActivator() = default;

    /// Chooses another occurrence if the current one may no longer run.
    virtual void TryUpdateLiveOp() = 0;
    /// The same, after taking the candidates from the content afresh: for models that were added since.
    virtual void ReloadAndTryUpdateLiveOp() { TryUpdateLiveOp(); }
};

/// Holds the current occurrence of a live op.
template <class T>
class ILiveOpManager {
public:
    virtual ~ILiveOpManager() = default;

    using EntityEvent = Event<const LiveOpEntity<T>&>;

    virtual LiveOpEntity<T> Entity() const = 0;
    /// What `Entity` was before the latest `SetEntity`, also when that call changed nothing.
    virtual LiveOpEntity<T> LastEntity() const = 0;
    virtual void SetEntity(LiveOpEntity<T> entity) = 0;

    /// With the occurrence about to stop being current; `Entity` still returns it.
    virtual EntityEvent& OnBeforeChanged() = 0;
    /// With the new occurrence, which may be empty.
    virtual EntityEvent& OnChanged() = 0;
    /// Half a second after the occurrence's end.
    virtual EntityEvent& OnExpired() = 0;
};

template <class T>
class ILiveOp {
public:
    virtual ~ILiveOp() = default;

    virtual ILiveOpActivator& Activator() = 0;
    virtual ILiveOpManager<T>& Manager() = 0;

    LiveOpEntity<T> Entity() { return Manager().Entity(); }
};

}  // namespace Vantor
