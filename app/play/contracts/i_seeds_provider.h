#pragma once

#include "app/common/contracts/primitives.h"
#include "app/common/model/game_type.h"
#include "gameplay/level/board.h"
#include "gameplay/level/game_settings.h"

namespace Vantor {

/// Chooses among a board's curated seeds: the hard ones first, then the easy ones, each once before any repeats.
class ISeedsProvider {
public:
    virtual ~ISeedsProvider() = default;

    virtual bool IsConquered(int position) const = 0;
    /// Counts a game on the board and stores its seed as played. `random`, from 0 to 999, shuffles the choice.
    virtual GameSeedsModel GetAvailableSeeds(const Board& board, int random, GameType type) = 0;
    /// After a win: the board's played seeds are forgotten.
    virtual void ResetSeed(int boardId) = 0;
};

}  // namespace Vantor
