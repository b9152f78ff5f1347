#pragma once

#include <vector>

#include "app/model/content/reward.h"
#include "app/ui/bases/view_references.h"
#include "app/views/common/reward_slots.h"

namespace Vantor {

class ICarViews;

struct ChestBubbleReferences : ViewReferences {
    Ref<Button> close;  ///< the bubble itself: a tap on it closes it
    std::vector<Ref<GenericPromotionSlotReference>> slots;

    void Members(MemberVisitor& member) override;
};

/// The bubble over the event's chest that shows what the event pays. It pops in and out with its animator's "showIn"
/// and "showOut".
class ChestBubble {
public:
    ChestBubble(ICarViews& views, Node bubble);

    /// Rewards beyond the bubble's slots are not shown; all of them are paid all the same.
    void Setup(const std::vector<Reward>& rewards);
    /// Opens it, or closes it when it is open.
    void Clicked();
    void Hide();
    bool IsShown() const { return shown_; }

private:
    void Pop(bool in);

    ICarViews& views_;
    Node bubble_;
    bool shown_ = false;
    Lifetime life_;
};

}  // namespace Vantor
