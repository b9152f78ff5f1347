#pragma once

#include <memory>
#include <vector>

#include "app/common/model/content/reward.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/views/reward_teaser.h"
#include "app/ui/bases/views.h"

namespace Vantor {

class IRewardRush;

struct RewardRushSlotReferences : ViewReferences {
    Node avatarPosition;  ///< where the avatar stands on that board
    Ref<Button> button;

    void Members(MemberVisitor& member) override;
};

struct AvatarReferences : ViewReferences {
    Ref<Image> icon;

    void Members(MemberVisitor& member) override;
};

struct RewardRushScreenReferences : ViewReferences {
    static constexpr int kBoards = 5;

    Node informationHandPosition;
    Node chestHandPosition;
    Node bubble;
    Node upParticle;
    Node downParticle;
    Ref<Button> back;
    Ref<Button> teaser;
    Ref<Button> information;  ///< a downloaded screen may lack it
    std::vector<Ref<RewardRushSlotReferences>> boards;
    Ref<Label> name;
    Ref<Label> rewards;
    Ref<Label> time;
    Ref<Image> backImage;
    Ref<Image> informationImage;
    Ref<Image> chestCutOffImage;
    Ref<AvatarReferences> avatar;

    void Members(MemberVisitor& member) override;
};

/// What the screen tells as it appears: what happened since the last visit.
struct RewardRushViewAnimaton {
    enum class Kind { Default, FirstLost, Lost, Won };
    Kind kind = Kind::Default;
    int current = 0;
};

/// The reward rush's screen: five boards along a race track, the player's avatar on the one to play next, and a chest
/// that previews the prize. Each showing first tells what happened since the last one, then settles the event.
class RewardRushScreen final : public Screen<RewardRushScreenReferences> {
public:
    static constexpr PrefabType kPrefab{.dynamic = DefaultGraphicType::RewardRushScreen};
    /// The instance of the screen's own template, whose bubble holds the rewards in one row.
    static constexpr std::string_view kDefaultRewardRushRuntimePrefabName = "EventWindow2(Clone)";
    static constexpr float kWalkBackSeconds = 0.2F;
    static constexpr float kParticleSpawnOffset = 0.4F;
    static constexpr float kAnimationOffset = 0.9F;
    static constexpr float kJumpSeconds = 0.15F;
    /// The race moves once the show-in clip has played whole.
    static constexpr float kShowInEnd = 1.0F;

    /// An empty `prefab` is the screen's own.
    RewardRushScreen(ICarViews& views, LiveOpsShowSource source, std::string_view prefab = {});

    void Show() override;
    /// Closes the chest's bubble when it is open, and the screen otherwise.
    CarViewType Back() override;
    void Destroy() override;

    /// When the screen has closed itself, towards the map.
    Event<>& OnClose() { return onClose_; }
    IRewardTeaser& Teaser() { return *teaser_; }
    Node Information() const { return information_ ? information_->GetNode() : Node(); }
    const Ref<Button>& InformationButton() const { return information_; }
    /// For a tutorial that points at them: the screen's references while it is shown.
    const RewardRushScreenReferences& Parts() const { return Component(); }

private:
    void OnShow() override;
    void Setup();
    void AddListeners();
    void SetupView();
    void SetupRewards(int id);
    void OnTeaserClick();
    void OnInformationClick();
    void OnCloseClick();
    void EventChanged();
    void ShowDefaultView(int value);
    Task<> Animate(RewardRushViewAnimaton showing, LifetimeRef life);
    Task<> WalkBack(int lost, LifetimeRef life);
    Task<> WinBoard(int current, LifetimeRef life);
    void OnAnimationFinished();
    void OnComplete();
    void OnOkClick();
    void OnCloseView();
    void SetAvatar(const std::string& url);
    void SetSlotTrigger(int slot, std::string_view trigger) const;
    void SetAvatarTrigger(std::string_view trigger) const;
    Ref<Button> MakeInformationButton();

    LiveOpsShowSource source_;
    IRewardRush& rush_;
    std::unique_ptr<IRewardTeaser> teaser_;
    std::optional<RewardRushViewAnimaton> animation_;
    std::vector<Reward> rewards_;
    Ref<Button> information_;
    Lifetime followingOccurrence_{Life()};
    bool closed_ = false;
    Event<> onClose_;
};

}  // namespace Vantor
