#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// How the player closed a level popup. The popup acts on it once it has hidden.
enum class PopupClickAction {
    Default,
    Close,
    Next,
    Retry,
    PromoBought,
    Play,
    OutOfLifes,
    FreeMoves,
    NoInternet,
    OutOfFuel,
    WinStreakEventPopup
};

enum class GameExitType { Lose, Quit };

}  // namespace Vantor
