#pragma once

#include <functional>
#include <memory>

#include "app/ui/contracts/i_screen.h"

namespace Vantor {

class ICarViews;

/// Makes one page of the menu, once, when it is first wanted. The menu parents its object to the screen canvas.
using SubScreenMaker = std::function<std::shared_ptr<ISubScreen>(ICarViews&)>;

template <class T>
std::shared_ptr<ISubScreen> MakeSubScreen(ICarViews& views) {
    return std::make_shared<T>(views);
}

/// The pages that other families bring to the menu.
struct SubScreenMakers {
    SubScreenMaker map;
    SubScreenMaker shop{};  ///< empty in a game without a shop
};

/// The pages between the menu's bars. A switch slides the new page in and raises its tab.
class ISubScreens {
public:
    virtual ~ISubScreens() = default;

    /// Null while the menu is hidden.
    virtual ISubScreen* Current() const = 0;
    /// Does nothing for the current page. The map stands in for a page that the game lacks.
    virtual void Show(SubScreenType type) = 0;
    virtual void Hide() = 0;
};

}  // namespace Vantor
