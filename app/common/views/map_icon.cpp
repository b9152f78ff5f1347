/*
 * Keeps a map icon registered while it is shown, and has its side column laid out again whenever
 * the icon comes, goes or is switched on or off.
 */
#include "app/common/views/map_icon.h"

#include <stdexcept>

#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"
#include "engine/animation/animator.h"

namespace Vantor {

void MapIcon::SetActive(bool active) {
    const Node go = icon_.Go();
    if (!go) throw std::logic_error("A map icon was switched before it had its object.");
    // A repeated call ends here, so the pop-in animation does not start over and the column is not
    // rebuilt for nothing.
    if (go.ActiveSelf() == active) return;
    go.SetActive(active);
    RebuildLayout();
    if (active) Play(showIn_);
}

// Registers the icon before the layout is rebuilt and starts the idle state; the pop-in is left to
// SetActive and PlayShowIn.
void MapIcon::Shown() {
    views_.Elements().TryAddIcon(icon_);
    RebuildLayout();
    Play(idle_);
}

void MapIcon::Hidden() {
    views_.Elements().TryRemoveIcon(icon_);
    RebuildLayout();
}

void MapIcon::RebuildLayout() const {
    if (column_ == Column::Right) return views_.CarView().RebuildRightContainerLayout();
    views_.CarView().RebuildLeftContainerLayout();
}

void MapIcon::Play(std::string_view state) const {
    const Ref<Animator> animator = icon_.Go().Require<Animator>();
    animator->Rebind();
    animator->Play(state);
}

void SpinIconReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("TimeText", timeText);
    member("TitleText", titleText);
    member("Button", button);
    member("Icon", icon);
    member("FreeSpinText", freeSpinText);
    member("FreeSpin", freeSpinGo);
    member("TimeGo", timeGo);
}

}  // namespace Vantor
