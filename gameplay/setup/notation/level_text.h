#pragma once

#include <string>
#include <string_view>

#include "gameplay/board/i_gameplay_content_settings.h"
#include "gameplay/level/board.h"

/// Levels as text that reads at a glance. docs/level_text.md lists every word.
///
///     moves: 12
///     cars: R6 G6 B6
///     >  .  R>  R<+snow  #
///     _  ^  ?   wreck2   smog
namespace Jastrel::Gameplay {

class BoardControllerBase;

/// Gives a header whose contents are loaded. Throws, naming the cell or the setting, for what it cannot read.
Board ParseLevelText(std::string_view text, const IGameplayContentSettings& tables);

/// The settings and the cells. What has no word is drawn with its number, such as "blocker(17)".
std::string DrawLevel(const Board& level, const IGameplayContentSettings& tables);

/// The cells of a running game as they are now.
std::string DrawBoard(const BoardControllerBase& board, const IGameplayContentSettings& tables);

}  // namespace Jastrel::Gameplay
