#pragma once

#include <string>

namespace Vantor {

/// The signed-in player.
struct Player {
    std::string playerId;
    std::string url;
    std::string name;
    std::string email;
    std::string gender;
    std::string locale;

    static void Members(auto& member) {
        member("PlayerId", &Player::playerId);
        member("url", &Player::url);
        member("name", &Player::name);
        member("email", &Player::email);
        member("gender", &Player::gender);
        member("locale", &Player::locale);
    }
};

struct Friend {
    std::string playerId;
    int levelProgress = 0;
    std::string url;
    std::string name;

    static void Members(auto& member) {
        member("playerId", &Friend::playerId);
        member("levelProgress", &Friend::levelProgress);
        member("url", &Friend::url);
        member("name", &Friend::name);
    }
};

/// Stands on the map where real friends are missing.
struct FakeFriend {
    int position = 0;
    std::string url;
    std::string id;  ///< also the name that is shown
};

/// A friend's level, as the game server tells it.
struct VerifiedFriend {
    std::string id;
    std::string level;

    static void Members(auto& member) {
        member("Id", &VerifiedFriend::id);
        member("Level", &VerifiedFriend::level);
    }
};

}  // namespace Vantor
