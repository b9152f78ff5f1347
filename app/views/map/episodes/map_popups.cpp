#include "app/views/map/episodes/map_popups.h"

#include "app/contracts/state/i_episode_service.h"
#include "app/contracts/ui/i_car_view.h"
#include "app/model/content/episode.h"
#include "app/ui/bases/popup.h"
#include "app/views/common/reward_slots.h"
#include "app/views/map/map_templates.h"

namespace Vantor {

namespace {

struct ChestReferences : PopupReferences {
    Ref<Label> title;
    Ref<Button> close;
    Ref<RewardRowsReferences> rewards;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Title", title);
        member("Continue", close);
        member("Rewards", rewards);
    }
};

class ChestPopup : public Popup<ChestReferences> {
protected:
    ChestPopup(ICarViews& views, const PrefabType& prefab, const Episode& episode, Callback onClose)
        : Popup(views, prefab, PopupType::REWARD),
          name_(episode.name),
          rewards_(episode.PackRewards()),
          onClose_(std::move(onClose)) {}

private:
    void OnPopupShown() override {
        SetLockit(Component().title, name_);
        Component().rewards->SetupSlots(rewards_, Services().SpriteFactoryService());
        CloseOnClick(Component().close);
    }
    void OnPopupHidden() override { CallIfSet(onClose_); }

    std::string name_;
    std::vector<Reward> rewards_;
    Callback onClose_;
};

/// The chest that is still to be won.
class ChestRewardPopup final : public ChestPopup {
public:
    static constexpr PrefabType kPrefab{.prefab = "ChestRewardPopup", .poolable = true};

    ChestRewardPopup(ICarViews& views, const Episode& episode, Callback onClose)
        : ChestPopup(views, kPrefab, episode, std::move(onClose)) {}
};

/// The opened chest. Whoever shows it grants the rewards.
class EpisodeRewardPopup final : public ChestPopup {
public:
    static constexpr PrefabType kPrefab{.prefab = "MapUnlockReward", .poolable = true};

    EpisodeRewardPopup(ICarViews& views, const Episode& episode, Callback onClose)
        : ChestPopup(views, kPrefab, episode, std::move(onClose)) {}

    Color BlendColor() const override { return {0, 0, 0, 0.8F}; }
};

}  // namespace

TemplateBindings MapPopupTemplates() {
    return {BindingOf<ChestRewardPopup>(), BindingOf<EpisodeRewardPopup>()};
}

PopupPtr MapPopups::ShowChestRewardPopup(Callback onClose) {
    const IEpisodeService& episodes = views_.Services().EpisodeService();
    const auto episode = episodes.GetEpisode(std::min(episodes.PlayerEpisode(), episodes.EpisodesCount()));
    return views_.Popups().Manager().Create<ChestRewardPopup>(*episode, std::move(onClose));
}

PopupPtr MapPopups::ShowEpisodeReward(const Episode& episode, Callback onClose) {
    return views_.Popups().Manager().Create<EpisodeRewardPopup>(episode, std::move(onClose));
}

void PeekIntoChest(ICarViews& views) {
    // The popup appears a frame later; until then the blend takes the touches.
    views.CarView().ShowBlend(0, 0, 0, 0);
    views.Popups().Map().ShowChestRewardPopup([&views] { views.CarView().HideBlend(); });
}

}  // namespace Vantor
