/*
 * Names the kinds of game and the ways one can end, and joins both to a board position in the
 * record of the last game.
 */
#pragma once

#include "app/common/model/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

CARPOOL_ENUM(GameType, None, RegularGame, RewardRushExtended, TropicalAdventure, RewardRush, EndlessLevels, Editor,
             GoldenGrandPrix);

CARPOOL_ENUM(GameResult, Terminate, Won, Lose);

/// The outcome of a settled level.
struct LastGameInfo {
    int boardPosition = 0;
    GameType gameType = GameType::None;
    GameResult result = GameResult::Terminate;
};

}  // namespace Vantor
