/*
 * Keeps the shared icon set and the left column's layout in step with an icon's visibility.
 * Showing adds the icon and hiding removes it, and both rebuild the layout.
 */
#include "app/views/common/map_icon.h"

#include "app/contracts/ui/i_car_view.h"
#include "app/contracts/ui/i_view_elements.h"
#include "engine/animation/animator.h"

namespace Vantor {

void MapIconBase::SetActive(bool active) {
    // An unchanged state returns early, so repeated calls do not replay the show-in animation.
    if (RequireGo().ActiveSelf() == active) return;
    Go().SetActive(active);
    RebuildLayout();
    if (active) PlayShowInAnimation();
}

void MapIconBase::RebuildLayout() {
    Views().CarView().RebuildLeftContainerLayout();
}

void MapIconBase::OnShow() {
    Views().Elements().TryAddIcon(*this);
    Views().CarView().RebuildLeftContainerLayout();
    PlayIdleAnimation();
}

void MapIconBase::OnHidden() {
    // `ViewElements` holds plain pointers, so the icon must leave the set before it is destroyed.
    Views().Elements().TryRemoveIcon(*this);
    Views().CarView().RebuildLeftContainerLayout();
}

void MapIconBase::Play(std::string_view state) {
    const Ref<Animator> animator = RequireGo().Require<Animator>();
    animator->Rebind();
    animator->Play(state);
}

}  // namespace Vantor
