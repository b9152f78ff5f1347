/*
 * Creates the map's popups through the popups manager and fills them once they are shown. The two
 * chest popups differ in prefab and blend but hold the same `ChestContents`, which they drive from
 * their shown and hidden hooks. The leaderboard asks a service for its rows instead, and gives
 * their slots back when it is hidden. `PeekIntoChest` joins a chest popup to the screen's blend,
 * raising it before the popup is requested and lowering it from the close callback.
 */
#include "app/map/views/episodes/map_popups.h"

#include <algorithm>

#include "app/common/model/content/episode.h"
#include "app/common/model/time_format_utils.h"
#include "app/common/views/league_group_rows.h"
#include "app/common/views/reward_slots.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/liveops/model/live_ops_progress.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/map_templates.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/ui/bases/popup.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_slot_factory.h"
#include "app/ui/popups_manager.h"

namespace Vantor {

namespace {

// Both chest prefabs are bound through this one set of names, so a renamed child has to change in
// both. The button that closes the popup is the child called "Continue".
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

/// The part of a chest's popup that shows an episode's rewards and calls back once the popup is hidden. The popup's
/// `OnPopupShown` calls `Shown` and its `OnPopupHidden` calls `Hidden`.
class ChestContents {
public:
    // Copies the name and takes the rewards now, so the episode need not outlive the constructor.
    // The popup is passed in while it is still being constructed, so only the reference may be
    // stored here; nothing may be called on it before `Shown`.
    ChestContents(ICarViews& views, IPopup& popup, const Episode& episode, Callback onClose)
        : views_(views),
          popup_(popup),
          name_(episode.name),
          rewards_(episode.PackRewards()),
          onClose_(std::move(onClose)) {}

    void Shown(BaseView& view, const ChestReferences& parts) {
        parts.title->SetText(views_.ApplicationServices().TranslationService().Translate(name_));
        parts.rewards->SetupSlots(rewards_, views_.ApplicationServices().SpriteFactoryService(),
                                  views_.ApplicationServices().TranslationService());
        // The click only asks the popup to close. `onClose_` waits for `Hidden`, so it runs once
        // the popup has gone, whichever way it was closed.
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

    // Black at 80% opacity. `ChestRewardPopup` keeps the base's colour.
    Color BlendColor() const override { return {0, 0, 0, 0.8F}; }

private:
    void OnPopupShown() override { chest_.Shown(*this, Component()); }
    void OnPopupHidden() override { chest_.Hidden(); }

    ChestContents chest_;
};

struct GrandPrixLeaderboardReferences : LeagueGroupReferences {
    Ref<Label> time;

    void Members(MemberVisitor& member) override {
        LeagueGroupReferences::Members(member);
        member("Time", time, "Timer/Count");
    }
};

/// The rows of the player's group, best first, and the player's own row below them. They come once the server has
/// answered; a popup that gets no answer gives way to the connect popup.
class GrandPrixLeaderboardPopup final : public Popup<GrandPrixLeaderboardReferences> {
public:
    static constexpr PrefabType kPrefab{"GrandPrixLeaderboardPopup"};

    explicit GrandPrixLeaderboardPopup(ICarViews& views) : Popup(views, kPrefab, PopupType::STAR_RACE) {}

    void Back() override { Close(); }

private:
    ILeaderboardService& League() const { return Services<MapViewServices>().GrandPrixLeaderboardService(); }

    void OnPopupShown() override {
        const GrandPrixLeaderboardReferences& parts = Component();
        AddOnClickEvent(parts.close, [this] { Close(); });
        // The time left is written once per showing; nothing here counts it down while the popup
        // stays open.
        parts.time->SetText(TimeLeft(League().GetTimeLeftTillSeasonEnd()));
        const auto fill = [this](const LeaguePlayersList& players) {
            rows_.Load(Views().SlotFactory(), Component(), players);
        };
        // Closes before it asks for the connect popup, so that the leaderboard is already on its
        // way out when the other one is requested.
        const auto unanswered = [this] {
            Close();
            Views().Popups().Common().ShowConnect();
        };
        // Both callbacks use `this`, so the request is bound to `UntilHidden()`: an answer that
        // comes after the popup has gone must not load rows into it.
        League().GetPlayersFromPlayerBucket(UntilHidden(), {fill, unanswered});
    }
    // Also runs after an unanswered request, when no rows were loaded.
    void OnPopupHidden() override { rows_.Clear(Views().SlotFactory()); }

    LeagueGroupRows rows_;
};

}  // namespace

// The popup types are local to this file, so this list is how code elsewhere gets their template
// bindings without naming them.
TemplateBindings MapPopupTemplates() {
    return {BindingOf<ChestRewardPopup>(), BindingOf<EpisodeRewardPopup>(), BindingOf<GrandPrixLeaderboardPopup>()};
}

PopupPtr MapPopups::ShowGrandPrixLeaderboard() {
    return views_.Popups().Manager().Create<GrandPrixLeaderboardPopup>();
}

PopupPtr MapPopups::ShowChestRewardPopup(Callback onClose) {
    const IEpisodeService& episodes = views_.Services<MapViewServices>().EpisodeService();
    // A player who has passed the last episode is shown the last one. With 12 episodes, a player
    // at 13 gets episode 12, and a player at 5 gets episode 5.
    const auto episode = episodes.GetEpisode(std::min(episodes.PlayerEpisode(), episodes.EpisodesCount()));
    return views_.Popups().Manager().Create<ChestRewardPopup>(*episode, std::move(onClose));
}

PopupPtr MapPopups::ShowEpisodeReward(const Episode& episode, Callback onClose) {
    return views_.Popups().Manager().Create<EpisodeRewardPopup>(episode, std::move(onClose));
}

void PeekIntoChest(ICarViews& views) {
    // The popup appears a frame later; until then the blend takes the touches.
    views.CarView().ShowBlend(0, 0, 0, 0);
    // The callback takes down the blend raised above, and does so only when the popup is hidden.
    // It holds `views` by reference, so `views` must outlive the popup.
    views.Popups().Map().ShowChestRewardPopup([&views] { views.CarView().HideBlend(); });
}

}  // namespace Vantor
