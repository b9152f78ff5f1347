#pragma once

#include <map>

#include "app/play/flow/play_manager.h"
#include "app/play/flow/seeds_provider.h"

namespace Vantor {

using PlayManagers = std::map<GameType, std::unique_ptr<PlayManager>>;

/// One for each game type but `None` and `Editor`. They ask for no service until they play.
PlayManagers CreatePlayManagers(const PlayPeers& peers, const SeedsProvider::Peers& seeds);

}  // namespace Vantor
