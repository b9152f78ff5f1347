#pragma once

#include <memory>

#include "app/common/contracts/primitives.h"
#include "app/common/model/game_type.h"
#include "gameplay/level/board.h"

namespace Vantor {

/// Why the level start popup opened.
CARPOOL_ENUM(LevelStartSource, Default, Next, StarRaceEvent, FreeBoostEvent, MegaboostEvent, TropicalAdventure);

struct LevelStartEventData {
    int stars = 0;
    LevelStartSource levelStartSource = LevelStartSource::Default;
    GameType gameType = GameType::None;
    int boardPosition = 0;
    int boardId = 0;
};

/// Turns "play" into the start that suits the game type.
class IStartManager {
public:
    virtual ~IStartManager() = default;

    /// The caller has made sure of the life or the fuel. Endless and grand prix games play their own current board, and
    /// the reward rushes are not started from here.
    virtual void CallStart(std::shared_ptr<Board> board, GameType gameType, int extraMoves) = 0;
};

}  // namespace Vantor
