#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/social/model/player.h"
#include "app/state/model/local_records.h"
#include "shared/ordered_map.h"

namespace Vantor {

class IFakeFriendsProvider {
public:
    virtual ~IFakeFriendsProvider() = default;

    /// Empty when none may stand on that level.
    virtual std::vector<FakeFriend> GetFakeFriends(int level) = 0;
};

/// The player's friends who play the game.
class IFriendService {
public:
    virtual ~IFriendService() = default;

    virtual const std::vector<Friend>& GameFriends() const = 0;
    /// By the level that they stand on.
    virtual const OrderedMap<int, std::vector<Friend>>& LevelToFriends() const = 0;
    virtual IFakeFriendsProvider& FakeFriendsProvider() = 0;
    virtual std::optional<Friend> GetFriend(const std::string& id) const = 0;
    /// The game friends, in order, who have no open ask from the player in `sent`.
    std::vector<Friend> GetRequestableFriends(const SentRequestsModel& sent) const {
        std::vector<Friend> requestable;
        for (const Friend& person : GameFriends()) {
            if (!sent.idToExpireTime.Contains(person.playerId)) requestable.push_back(person);
        }
        return requestable;
    }
};

}  // namespace Vantor
