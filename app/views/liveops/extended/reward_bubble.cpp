/*
 * Fills a bubble's reward slots and drives its pop in and out as a cycle of three states: Hidden,
 * Shown, Hiding and back to Hidden. Taps start the first two steps, while the last one waits for
 * an event from the animator. Taps during Hiding do nothing.
 */
#include "app/views/liveops/extended/reward_bubble.h"

#include "app/contracts/assets/i_sprite_service.h"
#include "app/contracts/i_car_services.h"
#include "app/model/content/reward_format_utils.h"
#include "app/views/common/reward_slots.h"
#include "engine/animation/animator.h"

namespace Vantor {

void RewardBubbleReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("child", child, "Child");
    member.Optional("container2", container2, "Child/Container2");
    member("slots", slots, "Child/Slot*");
}

RewardBubble::RewardBubble(ICarServices& services, LifetimeRef life, Node bubble)
    : services_(services),
      bubble_(bubble),
      parts_(bubble.GetOrAdd<RewardBubbleReferences>()),
      size_(parts_->child->GetNode().Size()) {
    parts_->child->OnClick().Subscribe(life, [this] { Hide(); });
    // Only this event ends Hiding; without it the bubble could not be opened again.
    bubble_.Require<Animator>()->On(life, "BubbleHidden", [this] { state_ = State::Hidden; });
}

void RewardBubble::Setup(const std::vector<Reward>& rewards) {
    const std::vector<Node>& slots = parts_->slots;
    if (const Node second = parts_->container2) {
        // Half the slots make a row: with 6 slots, 3 rewards keep to one row and 4 need both.
        const bool both = std::ssize(rewards) > std::ssize(slots) / 2;
        second.SetActive(both);
        // One row fills the top of the bubble; the bubble shrinks to it.
        const float rowHeight = second.Size().y + 10;
        // Worked out from the size at construction, so repeated calls don't shrink the bubble
        // further. A bubble 200 high with a second row of 60 becomes 200 - (60 + 10) = 130.
        parts_->child->GetNode().SetSize(both ? size_ : Vec2(size_.x, size_.y - rowHeight));
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].SetActive(i < rewards.size());
        if (i < rewards.size())
            slots[i].GetOrAdd<GenericPromotionSlotReference>()->SetupSlot(rewards[i], services_.SpriteFactoryService());
    }
}

void RewardBubble::Clicked() {
    if (state_ == State::Hidden)
        SetState(State::Shown, "showIn");
    else if (state_ == State::Shown)
        SetState(State::Hiding, "showOut");
}

void RewardBubble::Hide() {
    if (state_ == State::Shown) SetState(State::Hiding, "showOut");
}

void RewardBubble::SetState(State state, std::string_view trigger) {
    state_ = state;
    bubble_.Require<Animator>()->SetTrigger(trigger);
}

}  // namespace Vantor
