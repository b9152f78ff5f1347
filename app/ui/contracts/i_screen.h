#pragma once

#include <memory>
#include <vector>

#include "app/ui/contracts/i_view.h"
#include "shared/enum_names.h"

namespace Vantor {

/// What a screen wants the back key to do.
enum class CarViewType { None, QuitGamePopup, QuitAppPopup, RedirectToLandingPage, QuitEventGamePopup };

CARPOOL_ENUM(SubScreenType, Settings, Map, Shop);

class IScreen : public IViewElement {
public:
    virtual CarViewType Back() = 0;
    /// Follows `Hide` when another screen takes its place.
    virtual void Destroy() = 0;
};

using ScreenPtr = std::shared_ptr<IScreen>;

/// One of the pages between the menu's bars.
class ISubScreen : public IViewElement {
public:
    virtual SubScreenType Type() const = 0;
    virtual CarViewType Back() = 0;
    /// A page of a higher order slides in from the right.
    virtual int Order() const { return 0; }
    /// Other objects that slide along with it.
    virtual std::vector<Node> SubScreenChildren() const { return {}; }
    virtual void Prewarm() {}
};

}  // namespace Vantor
