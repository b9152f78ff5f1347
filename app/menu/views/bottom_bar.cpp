/*
 * Builds the tabs from a table that pairs a sub-screen type with the class of its button, and
 * keeps at most one of them active. A tab reports its own activation by an event; the bar answers
 * by locking the tabs briefly and lowering the tab that was active before. BindParts and the
 * constructor find a tab's node through the same ButtonOf, so both depend on the same node names.
 */
#include "app/menu/views/bottom_bar.h"

#include <fmt/format.h>

#include "app/common/contracts/i_application_services.h"
#include "app/menu/views/shop_bottom_bar_button.h"

namespace Vantor {
namespace {

// Slightly less than the 0.2 seconds of a tab's movement, so taps are taken again just before it
// ends.
constexpr float kLockSeconds = 0.175F;

template <class Button>
std::shared_ptr<BottomBarButton> Make(ICarViews& views) {
    return std::make_shared<Button>(views);
}

// Each tab, and the kind of button that it has.
constexpr struct {
    SubScreenType type;
    std::shared_ptr<BottomBarButton> (*make)(ICarViews&);
} kTabs[] = {
    {SubScreenType::Settings, &Make<SettingsBottomBarButton>},
    {SubScreenType::Map, &Make<MapBottomBarButton>},
    {SubScreenType::Shop, &Make<ShopBottomBarButton>},
};

}  // namespace

void BottomBar::BindParts(Node go) {
    for (const auto& [type, make] : kTabs) {
        const Node button = ButtonOf(go, type);
        if (!button) throw std::runtime_error(fmt::format("{}: there is no {}Button", go.Path(), EnumName(type)));
        button.GetOrAdd<BottomBarButtonReferences>();
    }
    // The shop's tab needs a second set of references besides the common one that the loop adds.
    ButtonOf(go, SubScreenType::Shop).GetOrAdd<ShopBottomBarButtonReferences>();
}

// The node's name comes from the enumerator: SubScreenType::Map gives "MapButton". Renaming an
// enumerator therefore means renaming its node too.
Node BottomBar::ButtonOf(Node bar, SubScreenType type) {
    return bar.Search(std::string(EnumName(type)) + "Button");
}

BottomBar::BottomBar(ICarViews& views) : View(views) {
    for (const auto& [type, make] : kTabs) AddButton(type, make(views));
}

void BottomBar::AddButton(SubScreenType type, std::shared_ptr<BottomBarButton> button) {
    // Taken before the pointer is moved away below; the map and the handler keep using the button
    // by this plain reference.
    BottomBarButton& added = *button;
    added.OnActivated().Subscribe(Life(), [this, &added] { OnButtonActivated(added); });
    buttons_[type] = &added;
    AddChild(std::move(button), [this, type] { return ButtonOf(Go(), type); });
}

void BottomBar::OnButtonActivated(BottomBarButton& button) {
    SetLocked(true);
    // The unlocking is tied to the bar being shown. If the bar is hidden first, the tabs unlock
    // themselves in their OnShow.
    ApplicationServices().Rx().Delay(UntilHidden(), [this] { SetLocked(false); }, kLockSeconds);
    // Going from Map to Shop stores Shop and lowers Map. A tab reports only a change from inactive
    // to active, so the previous tab is not the one just raised.
    if (BottomBarButton* const previous = std::exchange(activeButton_, &button)) previous->Deactivate();
}

// The active tab must be lowered here, or its Activate would return early the next time and it
// would neither rise nor report.
void BottomBar::OnEarlyHidden() {
    if (BottomBarButton* const active = std::exchange(activeButton_, nullptr)) active->Deactivate();
}

void BottomBar::SetLocked(bool locked) {
    for (const auto& [type, button] : buttons_) button->SetLocked(locked);
}

}  // namespace Vantor
