#pragma once

#include <functional>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/entrance.h"
#include "app/foundation/popup_order_service.h"
#include "shared/ordered_map.h"

namespace Vantor {

/// Decides which one popup greets the player on the map.
class EntranceRegisterActionService final {
public:
    /// True when it showed something, which ends the search.
    using Action = std::function<bool()>;
    /// Empty means every list.
    using Lists = std::vector<EntranceListType>;

    explicit EntranceRegisterActionService(const PopupOrderService& order) : order_(order) {}

    /// Tries the pending link, then the start-up list (which is emptied), then the map list.
    bool TryCallAction();
    /// Both throw when the place is taken.
    void Register(LifetimeRef lifetime, Action action, EntranceOrder order, Lists listTypes);
    void RegisterDeepLink(LifetimeRef lifetime, Action action, DeepLink link);
    void Unregister(EntranceOrder order, Lists listTypes);
    /// The link that the next `TryCallAction` follows.
    DeepLink CurrentLink() const { return currentLink_; }
    void SetCurrentDeepLink(DeepLink link) { currentLink_ = link; }
    /// Called by a running start-up action, it keeps the start-up list for another round.
    void DontClearListOfActions() { clearListOfActions_ = false; }

private:
    struct Entry {
        LifetimeRef lifetime;
        Action action;
    };

    template <class Key>
    using Actions = OrderedMap<Key, Entry>;

    template <class Key>
    static void Add(Actions<Key>& actions, Key key, Entry entry);
    template <class Key>
    static bool Call(const Actions<Key>& actions, Key key);

    bool CallList(EntranceListType list);

    const PopupOrderService& order_;
    OrderedMap<EntranceListType, Actions<EntranceOrder>> lists_{{EntranceListType::Startup, {}},
                                                                {EntranceListType::Map, {}}};
    Actions<DeepLink> links_;
    DeepLink currentLink_ = DeepLink::none;
    bool clearListOfActions_ = true;
};

}  // namespace Vantor
