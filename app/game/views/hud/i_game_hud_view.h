#pragma once

#include "app/common/contracts/primitives.h"
#include "app/game/contracts/i_game.h"
#include "engine/scene/node.h"
#include "gameplay/level/game_settings.h"

namespace Vantor {

/// A piece of the HUD that follows one game at a time.
class IGameHudView {
public:
    virtual ~IGameHudView() = default;

    /// Starts from a clean look, whether or not `Reset` came first.
    virtual void Init(IGame& game) = 0;
    /// Lets go of the game, and drops whatever was still to come of it.
    virtual void CleanupGame() = 0;
    virtual void Reset() {}
};

/// A practice level has nothing to collect, and so no goals, garage or boosters to show.
inline bool HasGoals(const IGame& game) {
    const GameTargets& targets = game.Settings().targets;
    return targets.Count() > 0 && targets.First().value.type != TargetType::Empty;
}

}  // namespace Vantor
