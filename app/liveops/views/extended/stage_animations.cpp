/*
 * Turns the saved progress of a three-stage board event into what a stage screen plays as it
 * opens. `ChooseStageAnimation` maps the state and the count of boards won to a kind, a board and
 * a starting stage, and `SetAnimation` builds the matching object. Its constructor places the
 * scroll container, boards and avatar at once; movement waits for `Animate`, which reports through
 * the callbacks kept in the shared context. The container is shared, so the order in which
 * animations are made matters. `ShowBoardPath` works on plain callbacks, so that another path of
 * boards can use it too.
 */
#include "app/liveops/views/extended/stage_animations.h"

#include <algorithm>
#include <array>

#include "app/assets/car_tween_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/foundation/rx_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/animation/animator.h"

namespace Vantor {

namespace {

// Stage 0 holds event boards 0 to 2, stage 1 boards 3 to 7 and stage 2 boards 8 to 14. The sum
// must stay equal to `kBoardsCount` and the last index to `kLastStage`; `StageOfBoard` also spells
// out the first two sizes, so another stage needs a change there.
constexpr std::array kStageBoards = {3, 5, 7};
constexpr int kBoardsCount = 15;
constexpr int kLastStage = 2;

// A node without an animator is passed over silently, so a trigger sent to the wrong node shows up
// only as a missing animation.
void SetTrigger(Node node, std::string_view trigger) {
    if (const Ref<Animator> animator = node.Get<Animator>()) animator->SetTrigger(trigger);
}

/// What every animation of a stage screen shares: the stage's parts and the services that move them.
class RewardRushExtendedViewAnimation : public IEventViewAnimation {
public:
    // Services, scroll manager and parts are held by reference and must outlive the animation.
    // `stage` counts from 0.
    struct Context {
        IApplicationServices& services;
        LifetimeRef life;
        const ScrollPositionManager& scroll;
        RewardRushExtendedViewReferences& parts;
        int stage;
        std::function<void()> onStart;  ///< every animation but the stage-completed one calls it as it begins
        ExtendedEventViewAnimator::OnComplete onComplete;
    };

protected:
    // `startStage` may differ from `context.stage`: the first only positions the container, the
    // second picks the boards. Subclasses pass `c_.life` on, which by then is this object's own
    // lifetime and no longer the screen's.
    RewardRushExtendedViewAnimation(const Context& context, int startStage) : c_(context), life_(context.life) {
        // Its timers and tweens end with it: a screen shown again replaces its animation while they may be pending.
        c_.life = life_;
        // The animation made last decides where the container starts.
        c_.scroll.SetLocalPositionToStage(startStage);
    }

    // The index counts within this stage, not within the event; `at` throws when it runs past the
    // stage's list.
    Node Board(int index) const { return c_.parts.levelSet.at(index)->GetNode(); }
    int BoardsCount() const { return kStageBoards.at(c_.stage); }
    void Avatar(std::string_view trigger) const { SetTrigger(c_.parts.avatarIcon->GetNode(), trigger); }
    Vec2 Spot(int index) const { return Vec2(c_.parts.avatarPositions.at(index).Position()); }

    // `value` may equal `BoardsCount()`: then the whole stage shows as won and the avatar stands
    // on its last board.
    void ShowDefaultView(int value) const {
        ShowBoardPath(
            c_.parts.avatar, BoardsCount(), value, [this](int i) { return Board(i); },
            [this](int i) { return Spot(i); });
    }

    // Unlike `ShowDefaultView`, this leaves the avatar where it is.
    void ShowFullView() const {
        for (int i = 0; i < BoardsCount(); ++i) SetTrigger(Board(i), "winState");
    }

    Context c_;

private:
    // Declared after `c_` and so destroyed before it: pending work ends before the callbacks it
    // would call are gone.
    Lifetime life_;
};

/// Nothing new: the avatar on its board, after a slide down from the last stage when the intro opened the screen.
class DefaultRewardRushExtendedViewAnimation final : public RewardRushExtendedViewAnimation {
public:
    static constexpr float kSlideDuration = 3.0F;

    DefaultRewardRushExtendedViewAnimation(const Context& context, int startStage, int current)
        : RewardRushExtendedViewAnimation(context, startStage), startStage_(startStage) {
        ShowDefaultView(current);
    }

    void Animate() override {
        c_.onStart();
        // With no distance to cover it completes within this same call. Otherwise the container
        // slides: for stage 0 after the intro it goes from stage 2, one parent height below zero,
        // to one height above.
        if (c_.stage == kLastStage || c_.stage == startStage_) return c_.onComplete(false);
        Tween(c_.life, c_.scroll.Container())
            .MoveAnchored(c_.scroll.GetStageLocalPosition(c_.stage), kSlideDuration, Ease::InOutQuart)
            .OnComplete([onComplete = c_.onComplete] { onComplete(false); });
    }

private:
    int startStage_;
};

/// The first board of the stage was lost: the avatar stays and sinks.
class FirstLostRewardRushExtendedViewAnimation final : public RewardRushExtendedViewAnimation {
public:
    explicit FirstLostRewardRushExtendedViewAnimation(const Context& context)
        : RewardRushExtendedViewAnimation(context, context.stage) {
        ShowDefaultView(0);
    }

    void Animate() override {
        c_.onStart();
        Avatar("down");
        c_.parts.downParticle.SetActive(true);
        // Completion is reported at once; it does not wait for the sinking animation to end.
        c_.onComplete(false);
    }
};

/// A later board was lost: the avatar walks back, board by board, to the first of the stage.
class LostRewardRushExtendedViewAnimation final : public RewardRushExtendedViewAnimation {
public:
    static constexpr float kJumpDuration = 0.2F;

    LostRewardRushExtendedViewAnimation(const Context& context, int current)
        : RewardRushExtendedViewAnimation(context, context.stage), lost_(current), current_(current) {
        ShowDefaultView(current);
    }

    void Animate() override {
        c_.onStart();
        WalkBack();
    }

private:
    // One step per call; the end of each jump calls it again. Lost on board 2, it plays
    // "animateLostCurrent" on 2, "animateLost" on 1 and "animateLostFirst" on 0, with two jumps of
    // 0.2 seconds between, and then completes.
    void WalkBack() {
        const char* trigger = current_ == 0       ? "animateLostFirst"
                              : current_ == lost_ ? "animateLostCurrent"
                                                  : "animateLost";
        SetTrigger(Board(current_), trigger);
        if (current_ < 1) {
            c_.parts.downParticle.SetActive(true);
            return c_.onComplete(false);
        }
        // Lowered before the move, so both `Spot` and the next call see the board being jumped to.
        --current_;
        Avatar("down");
        c_.services.TweenService().Move(c_.life, c_.parts.avatar, Spot(current_), kJumpDuration).OnComplete([this] {
            WalkBack();
        });
    }

    int lost_;
    int current_;
};

/// A board was won: it lights up, and the avatar jumps on to the next one; after the last board of the event the
/// event is complete.
class WonLevelRewardRushExtendedViewAnimation final : public RewardRushExtendedViewAnimation {
public:
    static constexpr float kJumpDuration = 0.15F;
    static constexpr float kParticleSpawnOffset = 0.4F;
    static constexpr float kAnimationOffset = 0.9F;

    // `current` is the count of boards won within the stage and must be at least 1. The opening
    // view is one step behind it, so that the win can still be played: with 2 won, board 0 shows
    // as won and the avatar stands on board 1.
    WonLevelRewardRushExtendedViewAnimation(const Context& context, int current)
        : RewardRushExtendedViewAnimation(context, context.stage), current_(current) {
        ShowDefaultView(current - 1);
    }

    void Animate() override {
        c_.onStart();
        const Node won = Board(current_ - 1);
        SetTrigger(won, "animateWon");
        Avatar("jump");
        RxService& rx = c_.services.Rx();
        // Both delays count from the start of `Animate`: particles at 0.4 seconds, the jump at
        // 0.9. The board's position is read when the timer fires, and set before the particles are
        // switched on so that they don't appear at their old place.
        rx.Delay(
            c_.life,
            [this, won] {
                c_.parts.upParticle.SetPosition(won.Position());
                c_.parts.upParticle.SetActive(true);
            },
            kParticleSpawnOffset);
        rx.Delay(c_.life, [this] { JumpOn(); }, kAnimationOffset);
    }

private:
    void JumpOn() {
        // No next board exists here, and `Board(current_)` would throw. With all 15 boards won,
        // `current_` is 7 on the last stage, and `onComplete` gets true.
        if (current_ >= BoardsCount()) return c_.onComplete(c_.stage == kLastStage);
        Avatar("up");
        SetTrigger(Board(current_), "animateStart");
        c_.services.TweenService()
            .Move(c_.life, c_.parts.avatar, Spot(current_), kJumpDuration)
            .OnComplete([onComplete = c_.onComplete] { onComplete(false); });
    }

    int current_;
};

/// The new stage's first board, seen while the finished stage below celebrates; the container starts on that one.
class WonStageRewardRushExtendedViewAnimation final : public RewardRushExtendedViewAnimation {
public:
    // Needs a stage of at least 1, as the container starts one stage lower. This class doesn't
    // scroll up itself; `Animate` only reports.
    explicit WonStageRewardRushExtendedViewAnimation(const Context& context)
        : RewardRushExtendedViewAnimation(context, context.stage - 1) {
        ShowDefaultView(0);
    }

    void Animate() override {
        c_.onStart();
        c_.onComplete(false);
    }
};

/// The stage just finished, on its own screen: every board won, then its reward.
class StageCompletedRewardRushExtendedViewAnimation final : public RewardRushExtendedViewAnimation {
public:
    StageCompletedRewardRushExtendedViewAnimation(const Context& context, std::function<void()> stageComplete)
        : RewardRushExtendedViewAnimation(context, context.stage), stageComplete_(std::move(stageComplete)) {
        ShowFullView();
    }

    // The context of this animation has empty `onStart` and `onComplete`, and calling either would
    // throw, so it uses its own callback alone.
    void Animate() override { stageComplete_(); }

private:
    std::function<void()> stageComplete_;
};

}  // namespace

void ShowBoardPath(Node avatar, int count, int current, const std::function<Node(int)>& board,
                   const std::function<Vec2(int)>& spot) {
    // `count` must be at least 1, or the clamp's bounds cross. With 9 boards and `current` 9, the
    // avatar stands on board 8 and boards 0 to 8 get "winState"; none is current.
    avatar.SetPosition(spot(std::clamp(current, 0, count - 1)));
    for (int i = 0; i < count; ++i) {
        if (i == current) SetTrigger(board(i), "currentState");
        if (i < current) SetTrigger(board(i), "winState");
    }
}

// "Chest" and "YellowBubble" are each bound twice, once as a node and once as a button, so
// renaming either in the prefab affects two fields.
void RewardRushExtendedViewReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("levelSet", levelSet, "Levels");
    member("avatarPositions", avatarPositions, "Spots");
    member("bubble", bubble, "Bubble");
    member("avatar", avatar, "Avatar");
    member("yellowBubble", yellowBubble, "YellowBubble");
    member("upParticle", upParticle, "UpParticle");
    member("downParticle", downParticle, "DownParticle");
    member("chest", chest, "Chest");
    member("rewardButton", rewardButton, "Chest");
    member("buttonYellowBubble", buttonYellowBubble, "YellowBubble");
    member("background", background, "Background");
    member("checkRewardsText", checkRewardsText, "YellowBubble/Text");
    member("avatarIcon", avatarIcon, "Avatar/Icon");
}

int StageOfBoard(int current) {
    if (current < kStageBoards[0]) return 0;
    return current < kStageBoards[0] + kStageBoards[1] ? 1 : kLastStage;
}

// Subtracts the boards of the earlier stages: 5 won is stage 1, board 2, and 8 won is stage 2,
// board 0. A negative count gives 0, and 15 gives 7, one past the last board.
int BoardInStage(int current) {
    int first = 0;
    for (int stage = 0; stage < StageOfBoard(current); ++stage) first += kStageBoards.at(stage);
    return std::max(current, 0) - first;
}

StageAnimationChoice ChooseStageAnimation(RewardRushExtendedState state, int current, bool showcase) {
    const int stage = StageOfBoard(current);
    switch (state) {
        case RewardRushExtendedState::Default: {
            // The last stage is where the slide starts, so it has nothing to slide from.
            const bool slide = showcase && stage != kLastStage;
            return {StageAnimationKind::Default, BoardInStage(current), slide ? kLastStage : stage};
        }
        case RewardRushExtendedState::Lost:
            if (BoardInStage(current) > 0) return {StageAnimationKind::Lost, BoardInStage(current), stage};
            return {StageAnimationKind::FirstLost, 0, stage};
        case RewardRushExtendedState::Won:
            // Caps the result at 7 of stage 2, however far the count runs over: 16 would otherwise
            // give board 8.
            if (current >= kBoardsCount) return {StageAnimationKind::WonLevel, kStageBoards[kLastStage], kLastStage};
            if (BoardInStage(current) > 0) return {StageAnimationKind::WonLevel, BoardInStage(current), stage};
            // Board 0 after a win means that the win finished the stage before: 3 won is stage 1,
            // with the container starting on stage 0.
            return {StageAnimationKind::WonStage, 0, stage - 1};
        case RewardRushExtendedState::Completed: break;
    }
    return {StageAnimationKind::Completed, 0, stage};
}

void ExtendedEventViewAnimator::SetAnimation(int stage, RewardRushExtendedViewReferences& component,
                                             std::function<void()> onStart, OnComplete onComplete) {
    const RewardRushExtendedProgress& progress = services_.GameStateService().GameState().rewardRushExtendedProgress;
    // The board comes from saved progress but the boards' list from `stage`, so the caller must
    // pass the stage that the progress is on. `choice.startStage` is used by the default animation
    // alone; the others work it out from `stage`.
    const StageAnimationChoice choice = ChooseStageAnimation(progress.state, progress.current, showcase_);
    const RewardRushExtendedViewAnimation::Context context{
        services_, life_, scroll_, component, stage, std::move(onStart), std::move(onComplete)};
    switch (choice.kind) {
        case StageAnimationKind::Default:
            animation_ =
                std::make_unique<DefaultRewardRushExtendedViewAnimation>(context, choice.startStage, choice.current);
            break;
        case StageAnimationKind::Lost:
            animation_ = std::make_unique<LostRewardRushExtendedViewAnimation>(context, choice.current);
            break;
        case StageAnimationKind::FirstLost:
            animation_ = std::make_unique<FirstLostRewardRushExtendedViewAnimation>(context);
            break;
        case StageAnimationKind::WonLevel:
            animation_ = std::make_unique<WonLevelRewardRushExtendedViewAnimation>(context, choice.current);
            break;
        case StageAnimationKind::WonStage:
            animation_ = std::make_unique<WonStageRewardRushExtendedViewAnimation>(context);
            break;
        // Closes instead of animating: neither callback is called, and `animation_` keeps what it
        // had, which is null if nothing was set before.
        case StageAnimationKind::Completed: onClose_(); break;
    }
}

void ExtendedEventViewAnimator::SetStageCompletedAnimation(std::function<void()> stageComplete,
                                                           RewardRushExtendedViewReferences& component, int stage) {
    const RewardRushExtendedViewAnimation::Context context{services_, life_, scroll_, component, stage, {}, {}};
    animation_ = std::make_unique<StageCompletedRewardRushExtendedViewAnimation>(context, std::move(stageComplete));
}

}  // namespace Vantor
