/*
 * Declares the menu screen, which hands page requests to its SubScreens and keeps plain pointers
 * to the two bars that its constructor makes as children.
 */
#pragma once

#include "app/menu/views/sub_screens.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_menu_screen.h"

namespace Vantor {

// Declared out here because the class has a method of the same name, which hides the type inside
// it; hence Vantor::BottomBar below.
class BottomBar;

struct CarMenuReferences : ViewReferences {
    Node topBar;
    Node bottomBar;

    void Members(MemberVisitor& member) override;
};

class MenuScreen final : public Screen<CarMenuReferences, IMenuScreen> {
public:
    static constexpr PrefabType kPrefab{"Menu_3Buttons"};
    static void BindParts(Node go);

    MenuScreen(ICarViews& views, SubScreenMakers makers);

    IViewElement& TopBar() override { return *topBar_; }
    IViewElement& BottomBar() override;
    void HideShopIndicator() override;
    // May be null, as the sale ribbon's check allows for.
    ISubScreen* CurrentSubScreen() const override { return subScreens_.Current(); }
    void ShowSubScreen(SubScreenType type) override { subScreens_.Show(type); }
    Event<>& OnClosed() override { return onClosed_; }

    void Hide() override;
    CarViewType Back() override;
    // Does nothing, so a call to it leaves the menu and its pages in place.
    void Destroy() override {}

private:
    SubScreens subScreens_;
    // Both pointers are null only until the constructor has made the bars.
    IViewElement* topBar_ = nullptr;
    Vantor::BottomBar* bottomBar_ = nullptr;
    Event<> onClosed_;
};

}  // namespace Vantor
