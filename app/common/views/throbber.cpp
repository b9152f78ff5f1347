/*
 * Shows a waiting sign on the popup canvas with the shared blend raised, and lets go of the blend
 * when it leaves. Hide plays a closing clip first, while ForceHide goes at once.
 */
#include "app/common/views/throbber.h"

#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/popups_manager.h"

namespace Vantor {

namespace {

constexpr int kBlendOverPopup = 18;
constexpr int kBlendUnderPopups = PopupOrder::kBlendUnderLowest;

}  // namespace

Throbber::Throbber(ICarViews& views) : View(views, kPrefab) {}

void Throbber::OnShow() {
    // Hide leaves this set, so without the reset the next Hide would return early.
    closing_ = false;
    Views().CarView().Blend().Show();
    Views().CarView().Blend().SetSortingOrder(kBlendOverPopup);
    Go().SetParent(Views().Layers().GetPopupCanvas());
    Go().SetAsLastSibling();
}

void Throbber::Hide() {
    // The exchange also marks the closing as begun, so a second call during the clip does nothing.
    if (!IsShown() || std::exchange(closing_, true)) return;
    ReleaseBlend();
    Views().CarView().Blend().SetSortingOrder(kBlendUnderPopups);
    PlayThen("showOut", [this] { View::Hide(); });
}

void Throbber::ForceHide() {
    if (!IsShown()) return;
    ReleaseBlend();
    // Left where it is, the blend would cover a lone popup and take its taps.
    if (Views().Popups().Manager().PopupStack().size() == 1)
        Views().CarView().Blend().SetSortingOrder(kBlendUnderPopups);
    View::Hide();
}

void Throbber::ReleaseBlend() {
    // An active popup still needs the blend, so it is hidden only when there is none.
    if (!Views().Popups().Manager().Active()) Views().CarView().HideBlend();
}

}  // namespace Vantor
