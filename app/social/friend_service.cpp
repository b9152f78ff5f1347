/*
 * Lays out made-up friends on the map from a seed, and keeps the real friends that have been
 * verified. The layout depends on the seed and on the order of the random draws, so storing the
 * seed is enough to rebuild it. FriendService holds a copy of each friend in a list, by level and
 * by id, and Verify and Clear keep the three in step.
 */
#include "app/social/friend_service.h"

#include <algorithm>

#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "app/state/model/game_state.h"
#include "app/state/model/local_records.h"
#include "engine/platform/system.h"
#include "shared/storage/json.h"

namespace Vantor {

FakeFriendsProvider::FakeFriendsProvider(std::int32_t seed, std::function<int()> playerLevel)
    : seed_(seed), random_(seed), playerLevel_(std::move(playerLevel)) {
    Create();
}

// The state is captured by reference and asked at each lookup, so it has to outlive the provider.
FakeFriendsProvider::FakeFriendsProvider(ILocalStorageService& storage, const IClock& clock,
                                         const IGameStateService& state)
    : playerLevel_([&state] { return state.Level(); }) {
    if (const auto stored = storage.Load<FakeFriendsSeed>()) {
        seed_ = stored->seed;
    } else {
        seed_ = static_cast<std::int32_t>(clock.UtcMilliseconds() % 1000);
        storage.Save(FakeFriendsSeed{seed_});
    }
    // Must come before Create, as random_ still runs on its default seed here.
    random_.SetSeed(seed_);
    Create();
}

// An added or reordered draw would move the friends of installations that have a stored seed. Each
// step adds Next(3) + 2 to a, which is itself the position up to 40. From 39 a draw of 2 gives 43,
// so that friend and the later ones get drawn positions, which may coincide.
void FakeFriendsProvider::Create() {
    int a = random_.Next(2);
    std::vector<int> ids(kCount);
    for (int i = 0; i < kCount; ++i) ids[i] = i + 1;
    ids = ShuffleFY(std::move(ids), random_.Next(500));
    a += 1;
    int b = a;
    for (const int id : ids) {
        positions_[b].push_back({b, std::string(kSpritePrefix) + std::to_string(id), std::to_string(id)});
        a += random_.Next(kMaxInterval) + 2;
        b = a > kSpan ? random_.Next(kSpan - 1) + 1 : a;
    }
}

// For a player at level 50, levels 40 to 70 can have fake friends; level 41 looks up position 1
// and level 70 position 30.
std::vector<FakeFriend> FakeFriendsProvider::GetFakeFriends(int level) {
    const int player = playerLevel_();
    if (level <= kMinFriendLevelNewFtue || level < player - kLowerLimit || level > player + kUpperLimit) return {};
    const int key = level % kSpan == 0 ? level : level % kSpan;
    const auto* found = positions_.Find(key);
    return found != nullptr ? *found : std::vector<FakeFriend>{};
}

std::optional<Friend> FriendService::GetFriend(const std::string& id) const {
    const Friend* found = idToFriend_.Find(id);
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

std::string FriendService::GetFriendsIds(std::string_view seperator) const {
    std::string ids;
    for (const Friend& person : gameFriends_) ids += (ids.empty() ? "" : std::string(seperator)) + person.playerId;
    return ids;
}

void FriendService::Verify(const std::string& id, int level, const std::string& url, const std::string& name) {
    const Friend verified{id, level, url, name};
    idToFriend_[id] = verified;
    const auto known = std::find_if(gameFriends_.begin(), gameFriends_.end(),
                                    [&](const Friend& person) { return person.playerId == id; });
    if (known == gameFriends_.end()) {
        gameFriends_.push_back(verified);
        levelToFriends_[level].push_back(verified);
        return;
    }
    // Read before the overwrite, as it is the only way to find the list that holds the old copy.
    const int oldLevel = known->levelProgress;
    *known = verified;
    if (oldLevel != level) {
        if (auto* old = levelToFriends_.Find(oldLevel)) {
            std::erase_if(*old, [&](const Friend& person) { return person.playerId == id; });
        }
        levelToFriends_[level].push_back(verified);
        return;
    }
    // The level is unchanged, so the copy is replaced where it stands and the order is kept.
    for (Friend& person : levelToFriends_[level]) {
        if (person.playerId == id) person = verified;
    }
}

void FriendService::Clear() {
    gameFriends_.clear();
    levelToFriends_ = {};
    idToFriend_ = {};
}

}  // namespace Vantor
