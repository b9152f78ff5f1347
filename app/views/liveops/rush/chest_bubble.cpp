/*
 * Shows rewards in a bubble that starts switched off and is opened and closed through Pop().
 * shown_ flips at once, before the animation ends, so a tap during the pop-out opens the bubble
 * again. The handlers of each pop live in life_, which the next pop renews.
 */
#include "app/views/liveops/rush/chest_bubble.h"

#include <algorithm>

#include "app/contracts/ui/i_car_views.h"
#include "app/ui/bases/clicks.h"
#include "engine/animation/animator.h"

namespace Vantor {

void ChestBubbleReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Close", close, ".");
    member("Slots", slots, "Row/Slot*");
}

ChestBubble::ChestBubble(ICarViews& views, Node bubble) : views_(views), bubble_(bubble) {
    bubble_.SetActive(false);
}

void ChestBubble::Setup(const std::vector<Reward>& rewards) {
    const auto parts = bubble_.GetOrAdd<ChestBubbleReferences>();
    const std::size_t shown = std::min(rewards.size(), parts->slots.size());
    for (std::size_t i = 0; i < parts->slots.size(); ++i) {
        parts->slots[i]->GetNode().SetActive(i < shown);
        if (i < shown) parts->slots[i]->SetupSlot(rewards[i], views_.Services().SpriteFactoryService());
    }
}

void ChestBubble::Clicked() {
    Pop(!shown_);
}

void ChestBubble::Hide() {
    if (shown_) Pop(false);
}

void ChestBubble::Pop(bool in) {
    shown_ = in;
    // Drops the previous pop's handlers: a "Hidden" from a pop-out that was cut short must not
    // switch off the reopened bubble, and close handlers must not pile up.
    life_.Renew();
    if (in) {
        bubble_.SetActive(true);
        bubble_.GetOrAdd<ChestBubbleReferences>()->close->OnClick().Subscribe(
            life_, WithClickSound(views_.Services().AudioService(), [this] { Hide(); }));
    }
    const Ref<Animator> animator = bubble_.Get<Animator>();
    // Without an animator there is no pop-out to wait for.
    if (!animator) return bubble_.SetActive(in);
    animator->SetTrigger(in ? "showIn" : "showOut");
    if (!in) animator->On(life_, "Hidden", [this] { bubble_.SetActive(false); });
}

}  // namespace Vantor
