/*
 * Shows the contents of an episode's chest in two popups, one for a chest still to be won and one
 * for an opened chest. Each popup passes its shown and hidden events to a ChestContents member, so
 * the two differ only in prefab and blend. The episode's name and rewards are taken at
 * construction, put on screen when the popup is shown, and the caller is told once it is hidden.
 */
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
        // The button that closes the popup goes by the name "Continue" in the prefab.
        member("Continue", close);
        member("Rewards", rewards);
    }
};

/// The part of a chest's popup that shows an episode's rewards and calls back once the popup is hidden. The popup's
/// `OnPopupShown` calls `Shown` and its `OnPopupHidden` calls `Hidden`.
class ChestContents {
public:
    // Keeps its own name and rewards, so the episode may go away after construction, as the local
    // one in ShowChestRewardPopup does. The popup is kept by reference, which holds because it
    // owns this object.
    ChestContents(ICarViews& views, IPopup& popup, const Episode& episode, Callback onClose)
        : views_(views),
          popup_(popup),
          name_(episode.name),
          rewards_(episode.PackRewards()),
          onClose_(std::move(onClose)) {}

    void Shown(BaseView& view, const ChestReferences& parts) {
        parts.title->SetText(views_.Services().TranslationService().Translate(name_));
        parts.rewards->SetupSlots(rewards_, views_.Services().SpriteFactoryService());
        view.AddOnClickEvent(parts.close, [this] { popup_.Close(); });
    }
    void Hidden() const { CallIfSet(onClose_); }

private:
    ICarViews& views_;
    IPopup& popup_;
    std::string name_;
    std::vector<Reward> rewards_;
    Callback onClose_;
};

/// The chest that is still to be won.
class ChestRewardPopup final : public Popup<ChestReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "ChestRewardPopup", .poolable = true};

    // The popup passes itself on while it is still being built; ChestContents only stores the
    // reference and first uses it on a click.
    ChestRewardPopup(ICarViews& views, const Episode& episode, Callback onClose)
        : Popup(views, kPrefab, PopupType::REWARD), chest_(views, *this, episode, std::move(onClose)) {}

private:
    void OnPopupShown() override { chest_.Shown(*this, Component()); }
    void OnPopupHidden() override { chest_.Hidden(); }

    ChestContents chest_;
};

/// The opened chest. Whoever shows it grants the rewards.
class EpisodeRewardPopup final : public Popup<ChestReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "MapUnlockReward", .poolable = true};

    EpisodeRewardPopup(ICarViews& views, const Episode& episode, Callback onClose)
        : Popup(views, kPrefab, PopupType::REWARD), chest_(views, *this, episode, std::move(onClose)) {}

    // Black at 80 percent opacity behind the opened chest.
    Color BlendColor() const override { return {0, 0, 0, 0.8F}; }

private:
    void OnPopupShown() override { chest_.Shown(*this, Component()); }
    void OnPopupHidden() override { chest_.Hidden(); }

    ChestContents chest_;
};

}  // namespace

// Each popup has a prefab of its own, so both need a binding.
TemplateBindings MapPopupTemplates() {
    return {BindingOf<ChestRewardPopup>(), BindingOf<EpisodeRewardPopup>()};
}

PopupPtr MapPopups::ShowChestRewardPopup(Callback onClose) {
    const IEpisodeService& episodes = views_.Services().EpisodeService();
    // A player who has finished all episodes may have a number past the last one. With 40 episodes
    // and the player at 41, min gives 40, so the last chest is shown.
    const auto episode = episodes.GetEpisode(std::min(episodes.PlayerEpisode(), episodes.EpisodesCount()));
    return views_.Popups().Manager().Create<ChestRewardPopup>(*episode, std::move(onClose));
}

PopupPtr MapPopups::ShowEpisodeReward(const Episode& episode, Callback onClose) {
    return views_.Popups().Manager().Create<EpisodeRewardPopup>(episode, std::move(onClose));
}

void PeekIntoChest(ICarViews& views) {
    // The popup appears a frame later; until then the blend takes the touches.
    views.CarView().ShowBlend(0, 0, 0, 0);
    // The blend is invisible but takes touches, so it has to be hidden when the popup goes, or the
    // map would stay blocked. The lambda holds views by reference, so they must outlive the popup.
    views.Popups().Map().ShowChestRewardPopup([&views] { views.CarView().HideBlend(); });
}

}  // namespace Vantor
