#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/model/content/reward.h"
#include "app/liveops/contracts/i_live_ops_widgets.h"
#include "app/liveops/model/win_streak_event_config.h"
#include "app/ui/bases/template_binding.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_win_streak_icon.h"

namespace Engine {
class Slider;
}  // namespace Engine

// The views of the progress event and of the win streak: the badge and the reward controls that the level popups
// and the event popups embed, the progress bars, and the map's pieces.
namespace Vantor {

class IGame;
class IProgressEvent;
class IProgressEventTask;
class SpriteService;
class IWinStreakEvent;

/// The progress bar of the progress event, shared by the won popup, the event's popup and its map button.
struct ProgressBarReferences : References {
    Ref<Label> stepsValue;
    Ref<Label> taskName;
    Ref<Label> pointsText;
    Ref<Slider> slider;
    Ref<Image> icon;
    Ref<Image> fillImage;
    Node points;  ///< holds `pointsText`

    void Members(MemberVisitor& member) override;
};

/// "3/10" and the bar of the running task, as the event's popup and its map button show it: the count stops at the
/// requirement, the bar is given the whole ratio.
void ShowTaskInfo(const ProgressBarReferences& bar, IApplicationServices& services, IProgressEvent& event,
                  const IProgressEventTask& task);
/// The sprite of the bar's fill that the occurrence names, or the bar's own.
void SetFillImage(const ProgressBarReferences& bar, const SpriteService& sprites, IProgressEvent& event);

/// The parts of LiveOps/WinStreakBadge.
struct WinStreakBadgeReferences : ViewReferences {
    Ref<Button> badgeButton;
    Node tierContainer;  ///< the number plate
    Ref<Label> tierText;
    Node timerContainer;
    Ref<Label> timerText;
    Node underDogContainer;
    std::vector<Node> dogElements;  ///< every optional part of the mascot
    /// For each mascot level, the parts to show: its children are named after parts of `dogElements`.
    std::vector<Node> tiersTransforms;
    Node tierAnchorIn;
    Node tierAnchorOut;
    Node tierCanvas;
    Node dogContainer;
    Node emotionDefault, emotion2, emotion345, tongue, leftStar, rightStar, leftHeart, rightHeart, crown;
    Node glow;
    Node stars;
    Node tooltipContainer;
    Ref<Label> tooltipText;

    void Members(MemberVisitor& member) override;
};

/// The win streak's emblem: the mascot dressed for a streak, a number plate, and where it runs a timer, the time
/// left. One class for its three uses, which differ in what they show and whether they take taps.
class WinStreakBadge final : public View<WinStreakBadgeReferences, IWinStreakIcon> {
public:
    static constexpr PrefabType kPrefab{"LiveOps/WinStreakBadge"};

    enum class Kind {
        TierMark,  ///< a tier's row in the event popup: the tier's number, no timer, no taps
        Player,    ///< on the level popups: the player's streak and the time left
        Map,       ///< on the map's right column: as the player's, and opens the event popup
    };

    WinStreakBadge(ICarViews& views, Kind kind, WinStreakBadgeOptions options = {}, int number = 0);

    void Show() override;
    void EnableButtons() override;
    void ShowStartAnimation() override;
    Vec2 GetPosition() const override;

private:
    void HandleGetGameObject() override;
    void OnShow() override;
    void OnHidden() override;

    void RestartBadge();
    void RestartPlayerBadge();
    void UpdateTierContainer() const;
    void UpdateDogElements() const;
    void ResetDogElements() const;
    void ShowTimerAndStartCountdown();
    void UpdateTimerOnInterval();
    void PrepareTierChange(int streak) const;
    void AnimateTierChange(int streak);
    void ShowStartTooltip();
    void OnBadgeButtonClicked();
    int CurrentNumberToDisplay() const;
    int CurrentModelId() const;
    IWinStreakEvent& Event() const;

    Kind kind_;
    WinStreakBadgeOptions options_;
    int displayedNumber_;  ///< the number on the plate
    int modelId_ = -1;
    Node place_;  ///< what the host keeps for the badge, if anything
    std::optional<Lifetime> timer_;
    std::optional<Lifetime> effects_;  ///< the endless rotations and pulses of the current showing
};

struct WinStreakTierRewardControlReferences : ViewReferences {
    Ref<Image> rewardImage;
    Ref<Label> mainQuantityText;
    Ref<Label> movesQuantityText;
    Node frame;  ///< the well behind it, which the mascot's hands do without

    void Members(MemberVisitor& member) override;
};

/// One reward of a tier: its icon, and "x2" for a booster or "+3" for moves; garage boosts show no quantity.
/// `inLevel` is the look of the reward popup over the board.
class WinStreakTierRewardControl final : public View<WinStreakTierRewardControlReferences> {
public:
    static constexpr PrefabType kPrefab{"LiveOps/WinStreakTierReward"};

    WinStreakTierRewardControl(ICarViews& views, Reward reward, bool inLevel = false)
        : View(views), reward_(std::move(reward)), inLevel_(inLevel) {}

    const Reward& Rewarded() const { return reward_; }

private:
    void HandleGetGameObject() override { GetPrefab(kPrefab, {}, Go()); }
    void OnShow() override;

    Reward reward_;
    bool inLevel_;
};

/// The progress event's bar on the won popup: the progress made before fills in, then after the stars the level's
/// points are added one step at a time.
class ProgressBarPopupComponent final : public View<> {
public:
    static constexpr PrefabType kPrefab{"LiveOps/ProgressEventBar"};
    static constexpr float kGainRushDuration = 0.15F;
    static constexpr float kDelayMultiplier = 0.25F;
    static constexpr float kDefaultFillDuration = 1.5F;
    static constexpr float kStarDelayOffset = 0.3F;
    static constexpr int kMaxMultiplicationValue = 6;

    ProgressBarPopupComponent(ICarViews& views, IGame& game);

    /// The counting without the popup: `before` is what the task had before this level.
    void Setup(float starDelay, int progress);

private:
    void HandleGetGameObject() override { GetPrefab(kPrefab, {}, Go()); }
    void OnShow() override;
    void OnHidden() override { counting_.reset(); }
    void Step(int value);
    const ProgressBarReferences& Bar() const;

    std::shared_ptr<IGame> game_;
    int progress_ = 0;
    int requirement_ = 0;
    int gainRushCount_ = 0;
    std::optional<Lifetime> counting_;
};

/// What the current level adds to the progress event: the task's icon and "+3".
class ProgressEventProgressControl final : public View<> {
public:
    static constexpr PrefabType kPrefab{"LiveOps/ProgressEventPoints"};

    ProgressEventProgressControl(ICarViews& views, IGame& game);

private:
    void HandleGetGameObject() override { GetPrefab(kPrefab, {}, Go()); }
    void OnShow() override;

    std::shared_ptr<IGame> game_;
};

TemplateBindings ProgressWidgetTemplates();
TemplateBindings ProgressPopupTemplates();
TemplateBindings ProgressMapTemplates();

void PresentLiveOpsWidgets(ICarViews& views);
/// The map's win-streak badge and progress-event button, in the views' slots that the map view fills from.
void PresentProgressOnMap(ICarViews& views);
/// The introduction of the win streak on the map.
void IntroduceWinStreak(ICarViews& views);

}  // namespace Vantor
