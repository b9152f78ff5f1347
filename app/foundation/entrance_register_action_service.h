#pragma once

#include "app/foundation/contracts/i_entrance_register_actions_service.h"
#include "app/foundation/popup_order_service.h"
#include "shared/ordered_map.h"

namespace Vantor {

class EntranceRegisterActionService final : public IEntranceRegisterActionsService {
public:
    explicit EntranceRegisterActionService(const PopupOrderService& order) : order_(order) {}

    bool TryCallAction() override;
    void Register(LifetimeRef lifetime, Action action, EntranceOrder order, Lists listTypes) override;
    void RegisterDeepLink(LifetimeRef lifetime, Action action, DeepLink link) override;
    void Unregister(EntranceOrder order, Lists listTypes) override;
    DeepLink CurrentLink() const override { return currentLink_; }
    void SetCurrentDeepLink(DeepLink link) override { currentLink_ = link; }
    void DontClearListOfActions() override { clearListOfActions_ = false; }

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
