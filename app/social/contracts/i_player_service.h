#pragma once

#include <string>

#include "app/common/contracts/primitives.h"
#include "app/social/model/player.h"

namespace Vantor {

/// The local player, as the social features know them.
class IPlayerService {
public:
    virtual ~IPlayerService() = default;

    /// Its id is empty for a player who is not signed in.
    virtual Vantor::Player& Player() = 0;
    /// With the address of the new picture.
    virtual Event<const std::string&>& OnAvatarChanged() = 0;
    /// Keeps the address for the next start, and tells those who show the picture.
    virtual void ReplaceAvatar(const std::string& url) = 0;
};

}  // namespace Vantor
