#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/model/content/reward.h"
#include "app/common/views/top_counters.h"
#include "app/liveops/model/live_ops_progress.h"
#include "app/liveops/views/reward_teaser.h"
#include "app/ui/bases/views.h"

namespace Vantor {

/// The island: nine board nodes along a path, three chests and their bubbles, the avatar and the time left.
struct TropicalAdventureViewReferences : ViewReferences {
    Ref<Button> backButton;
    std::vector<Node> chests;  ///< in chest order: after boards 9, 6 and 3
    std::vector<Node> smallBubbles;
    std::vector<Node> bigBubbles;
    std::vector<Ref<Button>> chestButtons;
    std::vector<Ref<Button>> levels;  ///< by the count of boards won
    Ref<Label> timeText;
    Ref<Image> avatar;
    Ref<Animator> avatarAnimator;
    Node avatarTransform;
    std::vector<Node> positions;
    std::vector<Ref<Animator>> stageAnimators;

    void Members(MemberVisitor& member) override;
};

// What the island plays as it opens, to tell what happened since the last visit.
enum class IslandAnimationKind { Default, Won, Complete, None };

struct IslandAnimationChoice {
    IslandAnimationKind kind = IslandAnimationKind::None;
    int startView = 0;  ///< the node that the avatar starts on; those before it are won
};

IslandAnimationChoice ChooseIslandAnimation(TropicalAdventureState state, int current);

/// Places the avatar and the won nodes at once, and plays the rest when the island has come in.
class TropicalAdventureAnimationController {
public:
    TropicalAdventureAnimationController(IApplicationServices& services, LifetimeRef life)
        : services_(services), life_(life) {}

    /// `onEpisodeComplete` follows the last board's jump; `onAnimationFinished` every other animation.
    void Setup(const TropicalAdventureViewReferences& parts, IslandAnimationChoice choice,
               std::function<void()> onEpisodeComplete, std::function<void()> onAnimationFinished);
    void Animate();

private:
    static constexpr float kAnimationOffset = 0.1F;
    static constexpr float kJumpDuration = 0.15F;
    static constexpr float kCompleteJumpDuration = 1.0F;

    void ShowDefaultView(int value) const;
    Node NodeAt(int index) const;
    void Avatar(std::string_view trigger) const;

    IApplicationServices& services_;
    LifetimeRef life_;
    const TropicalAdventureViewReferences* parts_ = nullptr;
    IslandAnimationChoice choice_;
    std::function<void()> onEpisodeComplete_;
    std::function<void()> onAnimationFinished_;
};

struct TropicalAdventureTopBarReferences : ViewReferences {
    Node topEnergyGameObject;
    Ref<Label> titleText;
    Ref<Label> bubbleText;
    Ref<Animator> bubbleAnimator;
    Ref<Button> purpleBubbleButton;
    Ref<Button> bubbleInfoButton;

    void Members(MemberVisitor& member) override;
};

/// The fuel counter and a bubble that tells what the island is about, over the island.
class TropicalAdventureTopBar final : public View<TropicalAdventureTopBarReferences> {
public:
    static constexpr PrefabType kPrefab{"TropicalAdventureTopBar"};

    explicit TropicalAdventureTopBar(ICarViews& views) : View(views, kPrefab) {}

    void OnInfoClicked();

private:
    enum class InfoState { Hidden, Hiding, Shown };

    void OnShow() override;
    void OnHidden() override;
    void ShowInfo();
    void HideInfoIfShown();
    void HideInfo();

    InfoState infoState_ = InfoState::Hidden;
    std::unique_ptr<ReferencedTopFuel> topFuel_;
    std::optional<Lifetime> infoOpen_;  ///< the back key's listener while the bubble is open
};

/// The tropical adventure's screen. Opening it settles the event's progress: it reads what happened, has the event pay
/// a stage's reward, and then plays the move that tells it, with the reward's popup after.
class TropicalAdventureView final : public Screen<TropicalAdventureViewReferences> {
public:
    static constexpr PrefabType kPrefab{"TropicalAdventureView"};
    /// The count of boards won that opens each chest, in chest order.
    static constexpr std::array kRewardsStep = {9, 6, 3};

    TropicalAdventureView(ICarViews& views, bool next);

    void Show() override;
    CarViewType Back() override { return CarViewType::RedirectToLandingPage; }
    void Destroy() override;

private:
    void OnShow() override;
    void SetupView();
    void OnAnimationFinished();
    void Finish();
    void ShowRewardsPopup();
    void Clicked(int chest);
    void OnChanged();
    void OnTimeChanged(std::int64_t milliseconds);
    void ShowMap();

    bool next_;
    std::optional<std::vector<Reward>> rewards_;  ///< a stage's reward, read before the event pays it
    TeaserProvider teaserProvider_;
    std::vector<std::unique_ptr<IRewardTeaser>> teasers_;
    TropicalAdventureTopBar topBar_;
    TropicalAdventureAnimationController animationController_;
    std::optional<Lifetime> followingOccurrence_;
};

}  // namespace Vantor
