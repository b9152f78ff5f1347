#pragma once

#include "app/contracts/primitives.h"

namespace Vantor {

class IGame;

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

class IQuitManager {
public:
    virtual ~IQuitManager() = default;

    /// Leads on from a finished game: to its event's screen, to the map, or straight into a new player's next level.
    virtual void CallQuit(IGame& game, PopupClickAction quitState) = 0;
};

}  // namespace Vantor
