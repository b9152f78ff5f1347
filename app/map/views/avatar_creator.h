#pragma once

#include <memory>
#include <vector>

#include "app/map/views/map_avatar.h"

namespace Vantor {

using MapAvatars = std::vector<std::unique_ptr<MapAvatar>>;

namespace AvatarCreator {

/// Shows those who stand on a level: the player, then friends, then fake players, three at most.
MapAvatars Create(MapScreen& screen, int level);
void Destroy(MapAvatars& avatars);

}  // namespace AvatarCreator

}  // namespace Vantor
