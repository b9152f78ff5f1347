/*
 * Fills the progress event's bars and points labels and the tier reward icons, and hands these
 * controls to hosts through `ILiveOpsWidgets`. On the won popup, `OnShow` works out when the stars
 * have landed and what the level added, `Setup` fills the bar to the earlier progress, and `Step`
 * then calls itself through a tween for each added point. The tweens hang on `counting_`, which is
 * renewed by `Setup` and dropped on hiding. Where no task is running, the bar stays empty and the
 * points control hides itself.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_game.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/progress/progress_views.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/animation/tween.h"
#include "engine/ui/slider.h"
#include "gameplay/score/star_controller.h"

namespace Vantor {

namespace {

// When the won popup's stars have landed, for none to three stars.
constexpr float kStarsLanded[] = {0.25F, 0.55F, 0.95F, 1.45F};

IProgressEvent& ProgressEventOf(const LiveOpsViewServices& services) {
    return services.LiveOps().ProgressEvent();
}

}  // namespace

void ProgressBarReferences::Members(MemberVisitor& member) {
    member("StepsValue", stepsValue);
    member("TaskName", taskName);
    member("PointsText", pointsText);
    member("Slider", slider);
    member("Icon", icon);
    member("FillImage", fillImage, "Fill");
    member("Points", points);
}

void SetFillImage(const ProgressBarReferences& bar, const SpriteService& sprites, IProgressEvent& event) {
    const auto entity = event.Entity();
    // With no occurrence, no config or no named visual, the fill keeps the sprite it has. So does
    // a name that the sprite service doesn't contain, checked next.
    if (!entity.model || !entity.model->config || entity.model->config->progressBarVisual.empty()) return;
    if (sprites.DoesContain(entity.model->config->progressBarVisual)) {
        bar.fillImage->SetSprite(sprites.Get(entity.model->config->progressBarVisual));
    }
}

void ShowTaskInfo(const ProgressBarReferences& bar, IApplicationServices& services, IProgressEvent& event,
                  const IProgressEventTask& task) {
    const int current = event.ProgressManager().Progress().current;
    // Raised to at least 1 for the division alone; the texts use the task's own requirement. At 12
    // of 10 the label reads "10/10" while the slider is given 1.2.
    const int requirement = std::max(task.Requirement(), 1);
    bar.taskName->SetText(services.TranslationService().Translate(task.Name(), {{"0", task.Requirement()}}));
    bar.stepsValue->SetText(fmt::format("{}/{}", std::min(current, task.Requirement()), task.Requirement()));
    bar.slider->SetValue(static_cast<float>(current) / static_cast<float>(requirement), Notify::No);
    bar.icon->SetSprite(services.SpriteFactoryService().Get(task.Icon()));
    SetFillImage(bar, services.SpriteFactoryService(), event);
}

// The rewards of a tier

void WinStreakTierRewardControlReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("RewardImage", rewardImage, "Icon");
    member("MainQuantityText", mainQuantityText);
    member("MovesQuantityText", movesQuantityText);
    member("Frame", frame);
}

void WinStreakTierRewardControl::OnShow() {
    const auto& parts = Component();
    const RewardType type = reward_.Type();
    parts.rewardImage->SetSprite(ApplicationServices().SpriteFactoryService().GetRewardIcon(type));
    const bool isMoves = type == RewardType::WS_MOVES;
    const bool isGarage = type == RewardType::WS_SILVER_GARAGEBOOST || type == RewardType::WS_GOLDEN_GARAGEBOOST;
    // A booster shows the main label, moves show the other, a garage boost neither. Both flags are
    // written on every showing, and the test below reads back the one just set.
    parts.mainQuantityText->GetNode().SetActive(!isMoves && !isGarage);
    parts.movesQuantityText->GetNode().SetActive(isMoves);
    // A garage boost's share is written where it is not seen: the icon says it all.
    if (parts.mainQuantityText->GetNode().ActiveSelf()) {
        parts.mainQuantityText->SetText(QuantityText(ApplicationServices().TranslationService(), reward_.quantity));
    } else {
        parts.movesQuantityText->SetText(fmt::format("+{}", reward_.quantity));
    }
    parts.frame.SetActive(!inLevel_);
}

// The won popup's bar

ProgressBarPopupComponent::ProgressBarPopupComponent(ICarViews& views, IGame& game)
    : View(views), game_(game.shared_from_this()) {}

// The view is a plain `View<>`, so the bar's parts are looked up on its object by type, at each
// call.
const ProgressBarReferences& ProgressBarPopupComponent::Bar() const {
    return *Go().GetOrAdd<ProgressBarReferences>();
}

void ProgressBarPopupComponent::OnShow() {
    // An active bar under an inactive parent would stay unseen, so the host's place is switched on
    // with it.
    if (Go().Parent()) Go().Parent().SetActive(true);
    // The clamp keeps the index within the four entries of `kStarsLanded`.
    const int stars = std::clamp(game_->Stars().StarCount(), 0, 3);
    IProgressEventTask* const task = ProgressEventOf(Services<LiveOpsViewServices>()).TaskManager().Task();
    Setup(kStarsLanded[stars], task != nullptr ? task->GetLevelProgress(*game_) : 0);
}

// Can be run again while shown. With a current count of 5, `progress` 3 and requirement 10,
// `before` is 2: the bar fills to 0.2 in 0.5 s, then after the stars `Step` counts 3, 4 and 5 at
// 0.15 s each.
void ProgressBarPopupComponent::Setup(float starDelay, int progress) {
    IProgressEventTask* const task = ProgressEventOf(Services<LiveOpsViewServices>()).TaskManager().Task();
    const ProgressBarReferences& bar = Bar();
    progress_ = progress;
    // Replaces the lifetime that the tweens of an earlier run are tied to, so two counts don't
    // drive the bar together.
    counting_.emplace(UntilHidden());
    bar.slider->SetValue(0, Notify::No);
    bar.points.SetActive(false);
    gainRushCount_ = 0;
    // The reset above has already run, so without a task the bar is left empty with its points
    // hidden.
    if (task == nullptr) return;

    const int current = ProgressEventOf(Services<LiveOpsViewServices>()).ProgressManager().Progress().current;
    // The event's count is taken to include this level already, so the earlier value is found by
    // subtracting.
    const int before = current - progress;
    requirement_ = task->Requirement();
    bar.icon->SetSprite(ApplicationServices().SpriteFactoryService().Get(task->Icon()));
    SetFillImage(bar, ApplicationServices().SpriteFactoryService(), ProgressEventOf(Services<LiveOpsViewServices>()));
    bar.pointsText->SetText(fmt::format("+{}", progress));
    bar.stepsValue->SetText(fmt::format("{}/{}", before, requirement_));

    const float share =
        requirement_ > 0 ? static_cast<float>(std::min({current, requirement_, before})) / requirement_ : 0.0F;
    // A quarter of a second per earlier point: 4 points take 1 s and 6 take 1.5 s, which is also
    // the fixed duration beyond that, so the time doesn't jump.
    const float fill = before <= kMaxMultiplicationValue ? before * kDelayMultiplier : kDefaultFillDuration;
    Tween(*counting_, bar.slider->GetNode()).To("value", share, fill, Ease::InOutQuint);
    // For two stars the wait is 0.95 + 0.3 = 1.25 s. The callback fetches the bar anew and shows
    // the points label if the level added something.
    Tween(*counting_, Go()).Wait(starDelay + kStarDelayOffset).Call([this, before] {
        Bar().points.SetActive(progress_ > 0);
        Step(before);
    });
}

// One step a tick, `progress_` of them, and none beyond the requirement.
void ProgressBarPopupComponent::Step(int value) {
    const ProgressBarReferences& bar = Bar();
    bar.stepsValue->SetText(fmt::format("{}/{}", value, requirement_));
    // Holds the steps made before this call. The call that finds it equal to `progress_` writes
    // the final number and starts no further tween.
    const int done = gainRushCount_++;
    // From 8 of 10 with 5 points to add, two steps are made and the count rests at "10/10". With a
    // requirement of 0 and a `value` of 0 or more, this also returns before the division below.
    if (done >= progress_ || requirement_ < value + 1) return;
    Tween(*counting_, bar.slider->GetNode())
        .To("value", static_cast<float>(value + 1) / requirement_, kGainRushDuration)
        .Call([this, value] { Step(value + 1); });
}

// What this level adds

ProgressEventProgressControl::ProgressEventProgressControl(ICarViews& views, IGame& game)
    : View(views), game_(game.shared_from_this()) {}

void ProgressEventProgressControl::OnShow() {
    const ProgressBarReferences& bar = *Go().GetOrAdd<ProgressBarReferences>();
    IProgressEventTask* const task = ProgressEventOf(Services<LiveOpsViewServices>()).TaskManager().Task();
    // With no task there is neither icon nor points to show, so the whole control is hidden.
    if (task == nullptr) return Go().SetActive(false);
    bar.icon->SetSprite(ApplicationServices().SpriteFactoryService().Get(task->Icon()));
    bar.pointsText->SetText(fmt::format("+{}", task->GetLevelProgress(*game_)));
}

namespace {

// Lets hosts obtain these controls through the interface alone. Each call builds a new control and
// keeps no hold on it, so the caller owns the result.
class LiveOpsWidgets final : public ILiveOpsWidgets {
public:
    explicit LiveOpsWidgets(ICarViews& views) : views_(views) {}

    std::shared_ptr<IViewElement> MakeWinStreakEventPlayerBadge(WinStreakBadgeOptions options) override {
        // No number is passed: a player's badge reads the streak from the event each time it
        // restarts.
        return std::make_shared<WinStreakBadge>(views_, WinStreakBadge::Kind::Player, std::move(options));
    }
    std::shared_ptr<IViewElement> MakeProgressBarPopupComponent(IGame& game) override {
        return std::make_shared<ProgressBarPopupComponent>(views_, game);
    }
    std::shared_ptr<IViewElement> MakeWinStreakTierRewardControl(const Reward& reward) override {
        return std::make_shared<WinStreakTierRewardControl>(views_, reward);
    }

private:
    // Kept by reference and given to every control made here, so it has to outlive this object.
    ICarViews& views_;
};

}  // namespace

void PresentLiveOpsWidgets(ICarViews& views) {
    views.Create<ILiveOpsWidgets, LiveOpsWidgets>(views);
}

TemplateBindings ProgressWidgetTemplates() {
    // The two bar views are bound as `ProgressBarReferences` under their prefab names, the same
    // type their `GetOrAdd` calls look for.
    return {BindingOf<WinStreakBadge>(), BindingOf<ProgressBarReferences>(ProgressBarPopupComponent::kPrefab.prefab),
            BindingOf<ProgressBarReferences>(ProgressEventProgressControl::kPrefab.prefab),
            BindingOf<WinStreakTierRewardControl>()};
}

}  // namespace Vantor
