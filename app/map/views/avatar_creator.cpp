/*
 * Decides who stands on a level's button and owns their avatars through the returned vector.
 * Create fills it in order of rank, the player first, and hands the player's avatar to the
 * AvatarController, which may start a waiting walk at once. Destroy hides and frees them all.
 */
#include "app/map/views/avatar_creator.h"

#include <algorithm>

#include "app/common/contracts/i_application_services.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/map_screen.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/contracts/i_friend_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor::AvatarCreator {

namespace {

constexpr int kMaxAvatars = 3;

// The button that the player stands on. If the last level is 200 and the player has reached 201,
// the avatar stays on 200, unless endless levels are active, when it stands on 201.
int PlayersButton(const IApplicationServices& shared, const MapViewServices& services) {
    const int level = shared.GameStateService().Level();
    if (shared.SettingsService().GetGatekeeper().endlessLevelActive) return level;
    return std::clamp(level, 1, services.EpisodeService().MaxLevel());
}

}  // namespace

MapAvatars Create(MapScreen& screen, int level) {
    const MapViewServices services = screen.Services<MapViewServices>();
    MapAvatars avatars;
    const auto add = [&](MapAvatar::Kind kind, const std::string& url) {
        // The number already standing here is the new avatar's place in the stack: 0, 1, then 2. A
        // fourth is dropped.
        const int below = static_cast<int>(avatars.size());
        if (below < kMaxAvatars)
            avatars.emplace_back(std::make_unique<MapAvatar>(screen, kind, url, level, below))->Show();
    };

    if (level == PlayersButton(screen.ApplicationServices(), services)) {
        add(MapAvatar::Kind::Player, services.PlayerService().Player().url);
        // The player is added first, so front() is the player's avatar.
        screen.AvatarController().SetPlayerAvatar(*avatars.front());
    }
    // Past the last episode level only the player can appear.
    if (level > services.EpisodeService().MaxLevel()) return avatars;

    IFriendService& friends = services.FriendService();
    const auto* const here = friends.LevelToFriends().Find(level);
    if (here != nullptr && services.FacebookService().Updater().IsCompleted()) {
        for (const Friend& person : *here) add(MapAvatar::Kind::Friend, person.url);
    }
    for (const FakeFriend& fake : friends.FakeFriendsProvider().GetFakeFriends(level)) {
        add(MapAvatar::Kind::Fake, fake.url);
    }
    return avatars;
}

void Destroy(MapAvatars& avatars) {
    // The vector is emptied before the first Hide, so the caller's list never holds an avatar that
    // is being hidden.
    for (const auto& avatar : std::exchange(avatars, {})) avatar->Hide();
}

}  // namespace Vantor::AvatarCreator
