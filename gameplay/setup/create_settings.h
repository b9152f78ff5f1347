#pragma once

#include <string_view>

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

/// Whether the game can start the level: its settings as above, and its cells (at least one besides the entry arrows,
/// each listed once, with values that the rules know). The game runs it before a level, the editor before a test, and
/// `CheckStoredLevel` in turn. Throws `LevelError` with the reason.
void CheckLevel(const Board& level, const IGameplayContentSettings& tables);

/// The same for a level's contents as text that is to be stored as board `id`: besides, each value must have the JSON
/// type that the record writes and each position its form, the text's own "Id" must be `id`, its format the latest,
/// and the queue's pool must hold a car; and the game must start, as `CheckLevelStarts` builds it. What is stored is
/// played on every device, so the storage runs it before it keeps a board, and the editor before it sends one.
/// Throws `LevelError` with the reason.
void CheckStoredLevel(int id, std::string_view text, const IGameplayContentSettings& tables);

}  // namespace Jastrel::Gameplay
