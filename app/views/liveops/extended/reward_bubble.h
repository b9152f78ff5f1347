#pragma once

#include <vector>

#include "app/model/content/reward.h"
#include "app/ui/bases/view_references.h"

namespace Vantor {

class ICarServices;

/// The parts of Events/RewardBubble: a bubble to tap shut, and its reward slots in one or two rows.
struct RewardBubbleReferences : ViewReferences {
    Ref<Button> child;
    Node container2;  ///< the second row, where the bubble has one
    std::vector<Node> slots;

    void Members(MemberVisitor& member) override;
};

/// The speech bubble over a chest that shows what it holds. A tap on what it belongs to pops it in or out, a tap on the
/// bubble pops it out. It shows as many rewards as it has slots; the rest are still paid.
class RewardBubble {
public:
    RewardBubble(ICarServices& services, LifetimeRef life, Node bubble);
    /// Its handlers hold on to it.
    RewardBubble(const RewardBubble&) = delete;
    RewardBubble& operator=(const RewardBubble&) = delete;

    void Setup(const std::vector<Reward>& rewards);
    void Clicked();
    void Hide();
    bool IsShown() const { return state_ == State::Shown; }

private:
    enum class State { Hidden, Hiding, Shown };

    void SetState(State state, std::string_view trigger);

    ICarServices& services_;
    Node bubble_;
    Ref<RewardBubbleReferences> parts_;
    Vec2 size_;  ///< with both rows
    State state_ = State::Hidden;
};

}  // namespace Vantor
