#pragma once

#include <vector>

#include "app/contracts/primitives.h"
#include "app/model/social/player.h"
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
};

}  // namespace Vantor
