#pragma once

#include <string>

#include "app/common/model/game_type.h"
#include "gameplay/level/board.h"

namespace Vantor {

class GameViewServices;
class ITranslationService;

enum class TitleOccasion { Start, Retry, Won, Lost };

/// Translated, with the level's number as its game type counts it.
std::string RibbonTitle(const ITranslationService& texts, const GameViewServices& services, TitleOccasion occasion,
                        const Board& board, GameType gameType);

}  // namespace Vantor
