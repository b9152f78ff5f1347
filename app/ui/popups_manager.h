#pragma once

#include <vector>

#include "app/common/contracts/service_slots.h"
#include "app/ui/bases/graveyard.h"
#include "app/ui/contracts/i_popup.h"

namespace Vantor {

class IBlend;
class ICarViews;
class InputService;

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
class PopupsManager final {
public:
    /// The board's input rests while a popup is up; it is made after the views.
    PopupsManager(ICarViews& views, Late<Vantor::InputService> input);

    /// Bottom first.
    const std::vector<PopupPtr>& PopupStack() const { return stack_; }
    /// The top popup, or null.
    PopupPtr Active() const { return PopupStack().empty() ? nullptr : PopupStack().back(); }

    /// The popup is `Active` at once, and appears a frame later; while one that holds back popups is open, it waits
    /// until that one has gone.
    void Show(PopupPtr popup);
    /// At once, without the closing clip, also one that waits. Null is ignored.
    void Hide(IPopup* popup);
    /// Whether it waits behind one that holds back popups, not yet shown.
    bool IsWaiting(const IPopup* popup) const;
    /// A level starts: hides every popup that `LeavesForLevel`, also one that waits, the top one first.
    void HideForLevel();

    /// Shows a new `T(views, arguments...)`. When a T is on top already, that one is the answer and the arguments are
    /// dropped, callbacks included.
    template <class T, class... Arguments>
    std::shared_ptr<T> Create(Arguments&&... arguments) {
        if (auto top = std::dynamic_pointer_cast<T>(Active())) return top;
        std::shared_ptr<T> popup(new T(Views(), std::forward<Arguments>(arguments)...));
        Show(popup);
        return popup;
    }

    Event<IPopup&>& OnPopupShow() { return onPopupShow_; }
    /// Raised once for a popup that closes itself, and twice for a visible one that is hidden through `Hide`.
    Event<IPopup&>& OnPopupHide() { return onPopupHide_; }

private:
    static constexpr int kPopupSortingDiff = 100;
    static constexpr int kBlendToPopup = PopupOrder::kLowest;

    ICarViews& Views() const { return views_; }
    IBlend& Blend() const;
    std::vector<PopupPtr>::iterator Find(const IPopup* popup);
    void NumberPopups();
    void OrderBlend();
    void UpdateBlend();
    bool HoldsBack() const;

    ICarViews& views_;
    Late<Vantor::InputService> input_;
    std::vector<PopupPtr> stack_;
    std::vector<PopupPtr> waiting_;
    Graveyard hidden_;
    Event<IPopup&> onPopupShow_;
    Event<IPopup&> onPopupHide_;
    Lifetime lifetime_;
};

}  // namespace Vantor
