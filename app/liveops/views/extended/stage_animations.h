#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/liveops/model/live_ops_progress.h"
#include "app/ui/bases/view_references.h"

namespace Vantor {

class IApplicationServices;

/// The parts of one stage of the grand rush: its boards, where the avatar stands on each, the chest and its bubble.
struct RewardRushExtendedViewReferences : ViewReferences {
    std::vector<Ref<Button>> levelSet;  ///< each board carries its own animator
    std::vector<Node> avatarPositions;
    Node bubble;
    Node avatar;
    Node yellowBubble;
    Node upParticle;
    Node downParticle;
    Node chest;
    Ref<Button> rewardButton;
    Ref<Button> buttonYellowBubble;
    Ref<Button> background;  ///< catches a tap anywhere while the bubble is open
    Ref<Label> checkRewardsText;
    Ref<Image> avatarIcon;  ///< with the avatar's animator

    void Members(MemberVisitor& member) override;
};

/// A path of event boards as the player left it: the avatar on board `current` (or the last one), the boards before it
/// won and that one the next to play. `board(i)` carries the animator of board i, and `spot(i)` is where the avatar
/// stands on it.
void ShowBoardPath(Node avatar, int count, int current, const std::function<Node(int)>& board,
                   const std::function<Vec2(int)>& spot);

/// Where the scroll container stands to show each stage: the stages are one container height apart, the last on top.
/// Positions are anchored ones, from the container's place in its parent.
class ScrollPositionManager {
public:
    explicit ScrollPositionManager(Node container) : container_(container) {}

    Node Container() const { return container_; }
    /// The height is the parent's at the time of asking: the screen is laid out only once it is on the canvas.
    Vec2 GetStageLocalPosition(int stage) const {
        return {0, -container_.Parent().Size().y * static_cast<float>(stage - 1)};
    }
    void SetLocalPositionToStage(int stage) const { container_.SetAnchoredPosition(GetStageLocalPosition(stage)); }

private:
    Node container_;
};

// What a stage screen plays as it opens, to tell what happened since the last visit.
enum class StageAnimationKind { Default, Lost, FirstLost, WonLevel, WonStage, Completed };

struct StageAnimationChoice {
    StageAnimationKind kind = StageAnimationKind::Default;
    int current = 0;     ///< the board that the avatar stands on, or walks from
    int startStage = 0;  ///< where the scroll container starts
};

/// For the screen of the current stage, from the saved progress. `current` is the count of boards won.
StageAnimationChoice ChooseStageAnimation(RewardRushExtendedState state, int current, bool showcase);

/// The stage of a count of boards won, and the board within it.
int StageOfBoard(int current);
int BoardInStage(int current);

class IEventViewAnimation {
public:
    virtual ~IEventViewAnimation() = default;
    virtual void Animate() = 0;
};

/// Chooses and keeps the animation of one stage screen. The animations place the boards and the avatar at once and
/// play the rest on `Animate`.
class ExtendedEventViewAnimator {
public:
    using OnComplete = std::function<void(bool complete)>;

    ExtendedEventViewAnimator(IApplicationServices& services, LifetimeRef life, const ScrollPositionManager& scroll,
                              bool showcase, std::function<void()> onClose)
        : services_(services), life_(life), scroll_(scroll), showcase_(showcase), onClose_(std::move(onClose)) {}

    void SetAnimation(int stage, RewardRushExtendedViewReferences& component, std::function<void()> onStart,
                      OnComplete onComplete);
    void SetStageCompletedAnimation(std::function<void()> stageComplete, RewardRushExtendedViewReferences& component,
                                    int stage);
    IEventViewAnimation* Animation() const { return animation_.get(); }

private:
    IApplicationServices& services_;
    LifetimeRef life_;
    const ScrollPositionManager& scroll_;
    bool showcase_;
    std::function<void()> onClose_;
    std::unique_ptr<IEventViewAnimation> animation_;
};

}  // namespace Vantor
