#pragma once

#include "app/ui/contracts/i_screen.h"

namespace Vantor {

/// The top bar, the bottom bar and the page between them. One lives for the whole run.
class IMenuScreen : public IScreen {
public:
    virtual IViewElement& TopBar() = 0;
    virtual IViewElement& BottomBar() = 0;
    /// Takes down the shop tab's sign of a free video, which the shop shown over a screen offers by itself.
    virtual void HideShopIndicator() = 0;

    /// Null while the menu is hidden.
    virtual ISubScreen* CurrentSubScreen() const = 0;
    virtual void ShowSubScreen(SubScreenType type) = 0;

    /// Another screen has taken its place.
    virtual Event<>& OnClosed() = 0;
};

}  // namespace Vantor
