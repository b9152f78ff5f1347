/*
 * Moves the camera and the avatar along the road after a win, opens the chest and the gate of a
 * finished episode, and then opens the next level. PrepareEpisode leaves a paused animation in the
 * visit, and UnlockEpisodeAction takes its presence as the sign to fly the key and open the gate,
 * so PrepareEpisode must run first. CallRegisteredAction must likewise come before OpenNextAction,
 * which gives way to the flag it sets. Camera moves and waits are bound to the visit's life.
 */
#include <limits>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/audio_service.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/i_view_animation_service.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/input_service.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/map/contracts/i_key_icon.h"
#include "app/map/contracts/i_map_popups.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/map_screen.h"
#include "app/map/views/steps.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"
#include "shared/core/callbacks.h"

namespace Vantor {

// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): a step ends with its visit.
namespace {

using enum MapEntranceState;

// Tweens take seconds and DelayAsync takes milliseconds, so the two kinds of constant cannot be
// swapped.
constexpr float kScrollSeconds = 0.5F;
constexpr float kKeyDelayMs = 100;
constexpr float kGlideDelayMs = 600;
constexpr float kGlideSeconds = 2;
constexpr float kNextGateOffset = -0.8F;
constexpr float kNextKeyMs = 500;

Tween ScrollTo(const Visit& visit, float y, float seconds = kScrollSeconds) {
    return visit.shared.TweenService().ScrollCamera(visit.Life(), visit.map.CameraNode(), y, seconds);
}

/// Where the camera comes to rest after a win: at the level that was won, if the won popup has told the map of it.
/// The first level of an episode lies too far beyond that one to be seen from there.
float RestingHeight(const Visit& visit) {
    const MapScreen& map = visit.map;
    const int level = visit.shared.GameStateService().Level();
    // A remainder of 1 marks the first level of an episode. If an episode had 20 levels, a first
    // win that brings the player to level 21 would rest at 21 itself, and one that brings them to
    // 22 at the level just won.
    const bool passedGate = visit.Has(Conquer) && level % IEpisodeService::kLevelsPerEpisode == 1;
    if (visit.Has(Won) && !passedGate) return map.MinMaxPosition(map.ScrollPosition());
    return map.MinMaxPosition(map.Provider().GetButtonPosition(level).y);
}

bool IsChestUnclaimed(const IApplicationServices& shared) {
    return shared.GameStateService().GameState().isEpisodeRewardUnclaimed;
}

// The rewards and the mark that they are taken reach the disk together.
void ClaimChest(MapScreen& map, const Episode& episode) {
    const IApplicationServices& shared = map.ApplicationServices();
    const MapViewServices mapServices = map.Services<MapViewServices>();
    // Taking the mark and testing it are one step, so a second call for the same chest pays
    // nothing.
    if (!std::exchange(shared.GameStateService().GameState().isEpisodeRewardUnclaimed, false)) return;
    map.EpisodesController().ClearNewEpisode();
    const std::vector<Reward> rewards = episode.PackRewards();
    shared.AudioService().Play("episode_unlock");
    mapServices.RewardService().AddItems(rewards);
    shared.AnalyticsService().Helper().AddItems(rewards, "map", "episode_chest");
    shared.AnalyticsService().Helper().MapRewardsClicked(rewards);
    // Comes last, after the mark is cleared and the items are added, so that one save holds both.
    shared.GameStateService().Save();
}

Task<> FlyKeyToChest(Visit& visit) {
    visit.shared.AudioService().Play("chest_open");
    co_await visit.shared.Rx().DelayAsync(visit.Life(), kKeyDelayMs);
    co_await UntilCalled(visit.Life(), [&](auto landed) { visit.map.EpisodesController().Key().Animate(landed); });
    // Hidden only after the key has landed, since the chest has it now.
    visit.views.Elements().KeyIcon().Hide();
}

Task<> OpenChest(Visit& visit, std::shared_ptr<Episode> episode) {
    co_await UntilCalled(visit.Life(), [&](auto done) {
        // The popup may outlast this visit, and pays all the same.
        visit.views.Popups().Map().ShowEpisodeReward(*episode, [&map = visit.map, episode, done] {
            ClaimChest(map, *episode);
            done();
        });
    });
    // The steps that follow still move the map, so the lock is laid again once the chest has been
    // answered.
    visit.map.LockInput();
}

Task<> OpenGate(Visit& visit) {
    MapScreen& map = visit.map;
    const IEpisodeService& episodes = visit.services.EpisodeService();
    // Resumes the animation that PrepareEpisode paused. It is awaited only after the glide, so the
    // camera does not wait for the clouds, and the step goes on when both are finished.
    const Task<> cloudsCleared =
        UntilCalled(visit.Life(), [&](auto done) { visit.episodeFinishAnimation->Done(visit.Life(), done).Resume(); });

    co_await visit.shared.Rx().DelayAsync(visit.Life(), kGlideDelayMs);
    map.AvatarController().AnimateFull({});
    // Stops a little below the button that unlocks the next episode: a button at 50 gives 49.2.
    // Without a next episode, the largest float is clamped to the top of the map.
    const float nextGate =
        episodes.NextEpisodeAvailable()
            ? map.Provider().GetButtonPosition(episodes.LevelToUnlockNextEpisode()).y + kNextGateOffset
            : map.MinMaxPosition(std::numeric_limits<float>::max());
    co_await ScrollTo(visit, nextGate, kGlideSeconds);
    co_await cloudsCleared;
    // There is no further gate, and so no next key to show.
    if (!episodes.NextEpisodeAvailable()) co_return;

    visit.views.Elements().KeyIcon().Show();
    map.EpisodesController().Key().Setup(episodes.NextEpisode());
    map.EpisodesController().Key().PlayShowIn();
    // Gives the new key time to appear before the next step begins.
    co_await visit.shared.Rx().DelayAsync(visit.Life(), kNextKeyMs);
}

}  // namespace

Task<> Entrance::InitConquerAction(Visit& visit) {
    // Puts the avatar back to where it last stood, so that the walk in WalkOn has a stretch to
    // cover.
    if (visit.Has(Conquer)) visit.map.AvatarController().SetToLastPosition();
    co_return;
}

Task<> Entrance::WalkOn(Visit& visit, Walk walk) {
    AvatarController& avatar = visit.map.AvatarController();
    // The walk is set going before the scroll and awaited after it, so the avatar and the camera
    // move together and the step lasts as long as the slower of the two.
    const Task<> arrival = UntilCalled(visit.Life(), [&](auto done) {
        walk == Walk::Halfway ? avatar.AnimateHalfway(done) : avatar.AnimateFull(done);
    });
    co_await ScrollTo(visit, RestingHeight(visit));
    if (!avatar.AvatarExists()) avatar.Reset();  // its stretch of the road has not come into view: do not wait for it
    co_await arrival;
}

void Entrance::PrepareEpisode(Visit& visit) {
    const MapViewServices& services = visit.services;
    IApplicationServices& shared = visit.shared;
    // All three are needed: a first win, an episode newly reached on the map, and a chest not yet
    // taken. Otherwise no animation is stored, and a waiting chest opens without key and gate.
    if (!visit.Has(Conquer) || !visit.map.EpisodesController().NewEpisode() || !IsChestUnclaimed(shared)) return;
    const auto episode = services.EpisodeService().GetEpisode(services.EpisodeService().PlayerEpisode());
    if (!episode) return;

    visit.views.Elements().KeyIcon().ForceShow();
    const Vec2 lastButton =
        visit.map.Provider().GetButtonPosition(IEpisodeService::LevelToUnlockEpisode(episode->episode));
    // Placed by the button that unlocks the episode now reached and titled with that episode's
    // translated name. The chest itself belongs to the episode before it.
    const AnimationBuilderPtr gate = shared.ViewAnimationService().GetEpisodeFinishAnimation(
        lastButton.y + MapInfoProvider::kBannerOffset, shared.TranslationService().Translate(episode->name));
    gate->PlayAnimation();
    // The animation runs for two frames and then holds its opening picture until OpenGate resumes
    // it. The callback keeps its own pointer, so the animation lives until then.
    shared.Rx().FramesDelay(visit.Life(), [gate] { gate->Pause(); }, 2);
    visit.episodeFinishAnimation = gate;
}

Task<> Entrance::UnlockEpisodeAction(Visit& visit) {
    const IEpisodeService& episodes = visit.services.EpisodeService();
    // The player already stands in the new episode, so the finished one is one back: in episode 5
    // the chest is that of episode 4. If no such episode is found, there is nothing to open.
    const auto finished = episodes.GetEpisode(episodes.PlayerEpisode() - 1);
    if (!finished || !IsChestUnclaimed(visit.shared)) co_return;

    if (visit.episodeFinishAnimation) co_await FlyKeyToChest(visit);
    co_await OpenChest(visit, finished);
    if (visit.episodeFinishAnimation) co_await OpenGate(visit);
}

Task<> Entrance::DefaultScrollAction(Visit& visit) {
    const MapViewServices& services = visit.services;
    services.InputService().Deactivate();
    // Conquer is asked first, so a first win walks the avatar and scrolls with it, while a
    // replayed level that was won only scrolls. A win in endless levels leaves the camera alone,
    // as it has no button on the map.
    if (visit.Has(Conquer)) {
        if (!services.EndlessLevels().IsActive()) co_await WalkOn(visit, Walk::Home);
    } else if (visit.Has(Won)) {
        const auto lastGame = services.PlayService().LastGameInfo();
        if (!lastGame || lastGame->gameType != GameType::EndlessLevels) co_await ScrollTo(visit, RestingHeight(visit));
    }
    services.InputService().Activate();
}

Task<> Entrance::CallRegisteredAction(Visit& visit) {
    // Synchro is tested first, so during such a visit no action is called. The flag is added only
    // if an action reports success; a deep link that could not open its level leaves
    // OpenNextAction free to go on.
    if (!visit.Has(Synchro) && visit.services.EntranceRegisterActionsService().TryCallAction()) {
        visit.Add(RegisteredAction);
    }
    co_return;
}

Task<> Entrance::OpenNextAction(Visit& visit) {
    if (!visit.Has(OpenNext) || visit.Has(Synchro) || visit.Has(RegisteredAction)) co_return;
    const MapViewServices& services = visit.services;
    IApplicationServices& shared = visit.shared;
    // Endless levels come first and open straight from their own board. If that board is missing,
    // nothing opens, and the regular path is not tried instead.
    if (services.EndlessLevels().IsActive() && shared.SettingsService().GetGatekeeper().endlessLevelActive) {
        if (auto board = services.EndlessLevels().Board()) {
            visit.views.Popups().Level().ShowLevelStart(std::move(board), GameType::EndlessLevels);
        }
    } else if (shared.GameStateService().Level() <= services.EpisodeService().MaxLevel()) {
        visit.map.PlayNext(visit.Has(Conquer));
    }
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace Vantor
