#pragma once

#include <optional>

#include "app/game/contracts/i_ribbon_panel.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"

namespace Vantor {

class IApplicationServices;

/// Shows a loss of moves at once, and counts a gain up one by one, with the boosters locked meanwhile.
class MovesLeftAnimator final : public IMovesLeftAnimator {
public:
    /// `onCountShown` hears each number that the counter comes to show, so that the word below it can agree.
    MovesLeftAnimator(IApplicationServices& services, Node go, std::function<void(int)> onCountShown);

    /// The first value after `Reset` is shown as it is.
    void SetLoopedMoves(int value, bool updateImmediately);
    /// Ends a count-up where it is, and unlocks the boosters.
    void Reset();

    void SetMoves(std::string_view text) override { text_->SetText(text); }
    void Decrease() override { SetLoopedMoves(totalCount_.value_or(0) - 1, false); }
    void AddExtraMove(std::function<void()> finish) override;
    Vec3 GetMovesTextPosition() const override { return text_->GetNode().Position(); }

private:
    void ShowCount();
    void StartLoop(AnimatorKey trigger);
    void RevealMove();
    void MovesAdded();

    IApplicationServices& services_;
    Ref<Animator> animator_;
    Ref<Label> text_;
    std::optional<int> totalCount_;
    int loopCount_ = 0;  // gained, and not yet revealed
    std::function<void()> extraMovesCallback_;
    std::function<void(int)> onCountShown_;
    Lifetime lifetime_;
};

}  // namespace Vantor
