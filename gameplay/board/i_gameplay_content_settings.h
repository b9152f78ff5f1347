#pragma once

#include <vector>

#include "gameplay/level/game_settings.h"

namespace Jastrel::Gameplay {

/// The content tables that a game's settings are put together from.
class IGameplayContentSettings {
public:
    virtual ~IGameplayContentSettings() = default;

    virtual const std::vector<Score>& GetScores() const = 0;
    virtual const std::vector<Target>& GetTargets() const = 0;
    virtual const std::vector<Blocker>& GetBlockers() const = 0;
    /// Null when the table has no such row.
    virtual const Target* FindTarget(int id) const = 0;
};

}  // namespace Jastrel::Gameplay
