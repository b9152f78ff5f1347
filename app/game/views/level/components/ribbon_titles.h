#pragma once

#include <string>

#include "app/common/model/game_type.h"
#include "gameplay/level/board.h"

namespace Vantor {

class ICarServices;

enum class TitleOccasion { Start, Retry, Won, Lost };

/// Translated, with the level's number as its game type counts it.
std::string RibbonTitle(const ICarServices& services, TitleOccasion occasion, const Board& board, GameType gameType);

}  // namespace Vantor
