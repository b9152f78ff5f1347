/*
 * Puts the top bar, the bottom bar and the switchable pages together into the menu. Page switches
 * flow from the sub-screens to the bottom bar, so the raised tab follows the page however it was
 * opened.
 */
#include "app/menu/views/menu_screen.h"

#include "app/menu/views/bottom_bar.h"
#include "app/menu/views/top_bar.h"
#include "app/ui/contracts/i_layers.h"

namespace Vantor {

void CarMenuReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("TopBar", topBar);
    member("BottomBar", bottomBar);
}

void MenuScreen::BindParts(Node go) {
    // The menu's own references come first, because the bars' nodes are read from them.
    const auto parts = go.GetOrAdd<CarMenuReferences>();
    TopBar::BindParts(parts->topBar);
    BottomBar::BindParts(parts->bottomBar);
}

MenuScreen::MenuScreen(ICarViews& views, SubScreenMakers makers)
    : Screen(views, kPrefab), subScreens_(views, std::move(makers)) {
    Go().SetParent(views.Layers().GetCanvas());
    topBar_ = &MakeChild<Vantor::TopBar>(Component().topBar, views);
    auto& tabs = MakeChild<Vantor::BottomBar>(Component().bottomBar, views);
    bottomBar_ = &tabs;
    subScreens_.OnSwitched().Subscribe(Life(), [&tabs](SubScreenType type) { tabs.Activate(type); });
}

IViewElement& MenuScreen::BottomBar() {
    return *bottomBar_;
}

void MenuScreen::HideShopIndicator() {
    bottomBar_->HideIndicator(SubScreenType::Shop);
}

void MenuScreen::Hide() {
    // The current page is hidden before the screen around it, and listeners hear of the closing
    // when both are done.
    subScreens_.Hide();
    Screen::Hide();
    onClosed_.Invoke();
}

CarViewType MenuScreen::Back() {
    // A page must be current here, as the pointer is used unchecked.
    const CarViewType answer = CurrentSubScreen()->Back();
    // None makes the menu go to the map itself, and the caller still gets None. The settings page
    // answers RedirectToLandingPage, so no page is switched here.
    if (answer == CarViewType::None) subScreens_.Show(SubScreenType::Map);
    return answer;
}

}  // namespace Vantor
