#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/model/content/reward.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/model/live_op_entity.h"
#include "app/liveops/model/live_op_models.h"
#include "app/liveops/views/extended/stage_animations.h"
#include "app/liveops/views/reward_teaser.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_popup.h"

namespace Vantor {

/// The parts of the extended reward rush's screen: the header, and the container that scrolls through the three stages.
struct RewardRushExtendedStagesViewReferences : ViewReferences {
    Node scrollContainer;
    Ref<Button> buttonBack;
    Ref<Label> time;
    Ref<Image> backImage;
    Ref<Label> treasureRush;
    Ref<Label> treasureRushStages;

    void Members(MemberVisitor& member) override;
};

/// The player's picture on a stage, which follows a change of avatar.
class EventAvatar {
public:
    EventAvatar(LiveOpsViewServices services, Ref<Image> icon) : services_(services), icon_(icon) {}

    void Init(LifetimeRef life);
    void AvatarChanged(LifetimeRef life, const std::string& url);

private:
    LiveOpsViewServices services_;
    Ref<Image> icon_;
};

/// One stage of the extended reward rush: its boards, the avatar on the current one, and the chest with its bubble.
class RewardRushExtendedScreen final : public Screen<RewardRushExtendedViewReferences, IViewElement> {
public:
    struct Hooks {
        std::function<void()> closeClick;
        std::function<void()> enableButtons;
        std::function<void()> disableButtons;
    };

    RewardRushExtendedScreen(ICarViews& views, int stage, Hooks hooks, const ScrollPositionManager& scroll,
                             bool showcase, const std::string& prefab);

    void Show() override;
    void EnableButtons() override;
    void DisableButtons() override;
    bool CanExit() const { return !teaser_ || !teaser_->IsShown(); }
    void Back();
    void Destroy();
    /// The stage's reward popup while it is open.
    PopupPtr StageReward() const { return stageReward_.lock(); }

private:
    void OnShow() override;
    void Setup();
    void SetupView();
    void AddListeners();
    void TeaserClicked();
    void OnAnyClick();
    void OnLevelClicked();
    void ShowInCompleted();
    void Unlocked();
    void AnimationStarted();
    void AnimationFinished(bool complete);
    void StageComplete();
    void OnRewardsHiden();
    void Complete();
    void SetBackKey(bool enabled) const;

    int stage_;
    Hooks hooks_;
    const ScrollPositionManager& scroll_;
    ExtendedEventViewAnimator animator_;
    std::unique_ptr<IRewardTeaser> teaser_;
    EventAvatar avatar_;
    std::vector<Reward> rewards_;
    std::weak_ptr<IPopup> stageReward_;
    int locks_ = 0;
    bool showInEnded_ = false;
};

/// The extended reward rush's screen: three stage screens stacked in a container that scrolls from one to the next.
class RewardRushExtendedStagesView final : public Screen<RewardRushExtendedStagesViewReferences> {
public:
    static constexpr PrefabType kPrefab{"RewardRushExtendedStages"};
    static constexpr std::array kStageLockits = {"Event_Stage_01", "Event_Stage_02", "Event_Stage_03"};
    static const char* GetStageLockit(int stage) { return kStageLockits.at(stage); }

    RewardRushExtendedStagesView(ICarViews& views, LiveOpsShowSource source, bool showcase);

    /// Its own buttons stay off while a stage's are.
    void Show() override;
    CarViewType Back() override;
    void Destroy() override;

private:
    void OnShow() override;
    void OnHidden() override;
    void TimeChanged(std::int64_t milliseconds);
    void OnChanged();
    void CloseClick();
    void CreateViews(const RewardRushExtendedModel& model, bool showcase);

    LiveOpsShowSource source_;
    bool hasOccurrence_;
    ScrollPositionManager scroll_;
    std::vector<std::unique_ptr<RewardRushExtendedScreen>> screens_;
    bool stagesEnabled_ = true;
};

}  // namespace Vantor
