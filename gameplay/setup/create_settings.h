#pragma once

#include "gameplay/board/i_gameplay_content_settings.h"
#include "gameplay/level/board.h"
#include "gameplay/level/game_settings.h"

namespace Jastrel::Gameplay {

/// The icon is the row's "_target" sprite, whether or not that has been drawn.
GameTarget CreateTargetSettings(const Target& row, int parameter);

/// What the level and the tables say about a game. Whatever depends on the player (the garage, the booster switches,
/// extra moves) is left off for the caller to set. The level's contents must be loaded.
/// Throws `LevelError` for a goal that the tables lack, and for amounts that no level can mean.
GameSettings CreateGameSettings(const Board& level, const IGameplayContentSettings& tables, GameSeedsModel seeds);

/// Whether the game can start the level: its settings as above, and its cells (at least one, each listed once, with
/// values that the rules know). The game runs it before a level, the editor before a test or a save, and the storage
/// before it keeps a board. Throws `LevelError` with the reason.
void CheckLevel(const Board& level, const IGameplayContentSettings& tables);

}  // namespace Jastrel::Gameplay
