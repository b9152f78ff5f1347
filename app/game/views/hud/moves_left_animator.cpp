/*
 * Counts up the moves label one by one when several moves are gained, in step with events of an
 * animator. totalCount_ is the real number and loopCount_ the part not yet revealed; the label
 * shows the difference. Each reveal event lowers loopCount_ until the loop finishes. Boosters are
 * blocked meanwhile, unless the update is immediate.
 */
#include "app/game/views/hud/moves_left_animator.h"

#include <algorithm>

#include "app/assets/audio_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/ui/contracts/i_view.h"

namespace Vantor {
namespace {

/// Tells when its node comes back: an animator forgets what it was playing while it is away.
class EnabledWatch final : public Component {
public:
    Event<> onEnabled;

private:
    void OnEnable() override { onEnabled.Invoke(); }
};

}  // namespace

MovesLeftAnimator::MovesLeftAnimator(IApplicationServices& services, Node go, std::function<void(int)> onCountShown)
    : services_(services),
      animator_(go.Require<Animator>()),
      text_(go.At("MovesLeftText").Require<Label>()),
      onCountShown_(std::move(onCountShown)) {
    animator_->On(lifetime_, "MoveRevealed", [this] { RevealMove(); });
    animator_->On(lifetime_, "MovesAdded", [this] { MovesAdded(); });
    go.GetOrAdd<EnabledWatch>()->onEnabled.Subscribe(lifetime_, [this] {
        // Resumes the reveal where it stopped, as the remaining count survives while the node is
        // inactive.
        if (loopCount_ > 0) StartLoop("loop");
    });
}

void MovesLeftAnimator::Reset() {
    totalCount_.reset();
    loopCount_ = 0;
    extraMovesCallback_ = {};
    animator_->Rebind();
    // A reset in the middle of a reveal would otherwise leave boosters blocked.
    services_.BoostService().SetCanClickBoost(true);
}

void MovesLeftAnimator::SetLoopedMoves(int value, bool updateImmediately) {
    // The first value after a reset has nothing to compare with, so its gain is 0 and it is shown
    // directly.
    const int gain = value - totalCount_.value_or(value);
    totalCount_ = value;
    if (gain < (updateImmediately ? 1 : 2)) return ShowCount();

    if (!updateImmediately) services_.BoostService().SetCanClickBoost(false);
    // Going from 5 to 8 sets loopCount_ to 3, and the label then steps through 6, 7 and 8. A gain
    // during a running loop just lengthens it, without a new trigger.
    const bool isLooping = std::exchange(loopCount_, loopCount_ + gain) > 0;
    if (!isLooping) StartLoop(updateImmediately ? "instant" : "loop");
}

void MovesLeftAnimator::ShowCount() {
    const int shown = std::max(totalCount_.value_or(0) - loopCount_, 0);
    SetMoves(std::to_string(shown));
    onCountShown_(shown);
}

void MovesLeftAnimator::StartLoop(AnimatorKey trigger) {
    if (animator_->GetNode().ActiveInHierarchy()) animator_->SetTrigger(trigger);
}

void MovesLeftAnimator::RevealMove() {
    if (loopCount_ == 0) return;  // a long frame has run the clip once too often
    if (--loopCount_ == 0) {
        animator_->SetTrigger("finish");
        services_.BoostService().SetCanClickBoost(true);
    }
    services_.AudioService().Play("add_moves");
    ShowCount();
}

void MovesLeftAnimator::AddExtraMove(std::function<void()> finish) {
    extraMovesCallback_ = std::move(finish);
    // An inactive animator would not send MovesAdded, so the move is added and finish called at
    // once.
    if (!animator_->GetNode().ActiveInHierarchy()) return MovesAdded();
    animator_->SetTrigger("extraMove");
}

void MovesLeftAnimator::MovesAdded() {
    totalCount_ = totalCount_.value_or(0) + 1;
    ShowCount();
    services_.AudioService().Play("add_moves");
    // The callback is cleared before it runs, so a repeated event cannot call it twice and it may
    // itself ask for another move.
    CallIfSet(std::exchange(extraMovesCallback_, {}));
}

}  // namespace Vantor
