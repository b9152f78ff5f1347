#pragma once

#include <memory>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "app/game/contracts/i_game_hud.h"

namespace Vantor {

class ICarView;

/// The screen of a running level. Hiding it ends the game.
class IGameScreen {
public:
    virtual ~IGameScreen() = default;

    virtual IGameHud& Hud() const = 0;
    /// Gives up an event's level and returns to that event. Does nothing in any other level.
    virtual void Quit() = 0;
};

/// Showing a screen of the kind that is already up keeps that one, with its background.
class IGameScreens {
public:
    virtual ~IGameScreens() = default;

    /// The overlay above every screen.
    virtual ICarView& CarView() = 0;
    /// One for all levels.
    virtual IGameHud& Hud() = 0;

    /// `background` names a template.
    virtual std::shared_ptr<IGameScreen> ShowGame(std::string_view background) = 0;
    virtual std::shared_ptr<IGameScreen> ShowRewardRushGame() = 0;
    virtual std::shared_ptr<IGameScreen> ShowRewardRushExtendedGame() = 0;
    virtual std::shared_ptr<IGameScreen> ShowTropicalAdventureGame() = 0;
};

}  // namespace Vantor
