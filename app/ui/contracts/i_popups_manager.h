#pragma once

#include <vector>

#include "app/ui/contracts/i_popup.h"

namespace Vantor {

class ICarViews;

// Sorting orders on the layer of the popups, which lessons share: a lesson lifts pieces of the screen there, over its
// own dimming, at orders below the lowest popup. So the dimming of a popup, just beneath it, covers them all; the one
// order between the two is for a piece that a popup shows over its dimming on purpose.
namespace PopupOrder {
inline constexpr int kLowest = 10;
inline constexpr int kOverLowestDimming = kLowest - 1;
inline constexpr int kBlendUnderLowest = kLowest - 2;
/// Whatever a lesson points with at the lowest popup's buttons.
inline constexpr int kOverLowest = kLowest + 1;
}  // namespace PopupOrder

/// The stack of open popups. While it holds any, the screen behind the top one is dimmed and the world takes no taps.
class IPopupsManager {
public:
    virtual ~IPopupsManager() = default;

    /// Bottom first.
    virtual const std::vector<PopupPtr>& PopupStack() const = 0;
    /// The top popup, or null.
    PopupPtr Active() const { return PopupStack().empty() ? nullptr : PopupStack().back(); }

    /// The popup is `Active` at once, and appears a frame later; while one that holds back popups is open, it waits
    /// until that one has gone.
    virtual void Show(PopupPtr popup) = 0;
    /// At once, without the closing clip, also one that waits. Null is ignored.
    virtual void Hide(IPopup* popup) = 0;
    /// A level starts: hides every popup that `LeavesForLevel`, also one that waits, the top one first.
    virtual void HideForLevel() = 0;

    /// Shows a new `T(views, arguments...)`. When a T is on top already, that one is the answer and the arguments are
    /// dropped, callbacks included.
    template <class T, class... Arguments>
    std::shared_ptr<T> Create(Arguments&&... arguments) {
        if (auto top = std::dynamic_pointer_cast<T>(Active())) return top;
        std::shared_ptr<T> popup(new T(Views(), std::forward<Arguments>(arguments)...));
        Show(popup);
        return popup;
    }

    virtual Event<IPopup&>& OnPopupShow() = 0;
    /// Raised once for a popup that closes itself, and twice for a visible one that is hidden through `Hide`.
    virtual Event<IPopup&>& OnPopupHide() = 0;

protected:
    virtual ICarViews& Views() const = 0;
};

}  // namespace Vantor
