/*
 * Keeps entrance actions by slot in two lists and by deep link in a third map, and runs them until
 * one reports that it showed something. Registration fills the maps and TryCallAction walks them.
 * An entry counts only while its lifetime is alive, so an ended owner need not unregister.
 */
#include "app/foundation/entrance_register_action_service.h"

#include "shared/list.h"

namespace Vantor {

// An entry whose lifetime has ended does not hold its place: a new one overwrites it.
template <class Key>
void EntranceRegisterActionService::Add(Actions<Key>& actions, Key key, Entry entry) {
    if (actions[key].lifetime.Alive()) throw std::logic_error(EnumName(key) + " already has an entrance action");
    actions[key] = std::move(entry);
}

template <class Key>
bool EntranceRegisterActionService::Call(const Actions<Key>& actions, Key key) {
    // A copy: an action may unregister itself.
    const Entry entry = actions.ValueOr(key, {});
    return entry.lifetime.Alive() && entry.action();
}

bool EntranceRegisterActionService::TryCallAction() {
    clearListOfActions_ = true;
    // The link is taken out before its action runs, so it is followed once, and a link that the
    // action sets waits for the next call.
    const DeepLink link = std::exchange(currentLink_, DeepLink::none);
    if (link != DeepLink::none && Call(links_, link)) return true;

    const bool shown = CallList(EntranceListType::Startup);
    // Start-up actions that got no turn are dropped too.
    if (clearListOfActions_) lists_[EntranceListType::Startup].clear();
    return shown || CallList(EntranceListType::Map);
}

void EntranceRegisterActionService::Register(LifetimeRef lifetime, Action action, EntranceOrder order,
                                             Lists listTypes) {
    for (auto& [type, actions] : lists_) {
        if (listTypes.empty() || List::Contains(listTypes, type)) Add(actions, order, {lifetime, action});
    }
}

void EntranceRegisterActionService::RegisterDeepLink(LifetimeRef lifetime, Action action, DeepLink link) {
    Add(links_, link, {std::move(lifetime), std::move(action)});
}

void EntranceRegisterActionService::Unregister(EntranceOrder order, Lists listTypes) {
    for (auto& [type, actions] : lists_) {
        if (listTypes.empty() || List::Contains(listTypes, type)) actions.Remove(order);
    }
}

bool EntranceRegisterActionService::CallList(EntranceListType list) {
    return List::Any(std::vector(order_.OrderList()), [&](EntranceOrder slot) { return Call(lists_[list], slot); });
}

}  // namespace Vantor
