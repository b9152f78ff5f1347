#pragma once

#include <functional>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/entrance.h"

namespace Vantor {

/// Decides which one popup greets the player on the map.
class IEntranceRegisterActionsService {
public:
    /// True when it showed something, which ends the search.
    using Action = std::function<bool()>;
    /// Empty means every list.
    using Lists = std::vector<EntranceListType>;

    virtual ~IEntranceRegisterActionsService() = default;

    /// Tries the pending link, then the start-up list (which is emptied), then the map list.
    virtual bool TryCallAction() = 0;

    /// Both throw when the place is taken.
    virtual void Register(LifetimeRef lifetime, Action action, EntranceOrder order, Lists listTypes) = 0;
    virtual void RegisterDeepLink(LifetimeRef lifetime, Action action, DeepLink link) = 0;
    virtual void Unregister(EntranceOrder order, Lists listTypes) = 0;

    /// The link that the next `TryCallAction` follows.
    virtual DeepLink CurrentLink() const = 0;
    virtual void SetCurrentDeepLink(DeepLink link) = 0;

    /// Called by a running start-up action, it keeps the start-up list for another round.
    virtual void DontClearListOfActions() = 0;
};

}  // namespace Vantor
