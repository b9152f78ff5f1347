/*
 * Puts the screen for each kind of game into the screen manager and returns it as an `IGameScreen`
 * for the caller to drive. The screens made here share one HUD, which is created when it is first
 * asked for. The map's levels can take over a screen that is already up, while each event call
 * builds a new one.
 */
#include "app/game/views/hud/screens/game_screens.h"

#include "app/common/contracts/i_application_services.h"
#include "app/game/views/hud/game_hud.h"
#include "app/game/views/hud/screens/event_game_screens.h"
#include "app/game/views/hud/screens/game_screen.h"
#include "app/ui/car_screens.h"

namespace Vantor {

ICarView& GameScreens::CarView() {
    return views_.CarView();
}

IGameHud& GameScreens::Hud() {
    if (!gameHud_) gameHud_ = std::make_unique<GameHud>(views_.ApplicationServices(), views_);
    return *gameHud_;
}

// The arguments after the views and the HUD go to the screen's constructor. Calling `Hud()` here
// also creates the HUD if nothing has needed it yet.
template <class Screen, class... Arguments>
std::shared_ptr<IGameScreen> GameScreens::Show(Arguments... arguments) {
    const auto screen = std::make_shared<Screen>(views_, Hud(), std::move(arguments)...);
    views_.Screens().Manager().Show(screen);
    return screen;
}

std::shared_ptr<IGameScreen> GameScreens::ShowGame(std::string_view background) {
    // The screen manager keeps a screen of the same class, so a level started from a level takes over its screen.
    if (auto showing = std::dynamic_pointer_cast<DefaultGameScreen>(views_.Screens().Manager().Current())) {
        // Only the background changes, and the caller gets back the screen that is already
        // current.
        showing->SetBackground(std::string(background));
        return showing;
    }
    // Reached when there is no current screen or it is of another class, since the cast gives null
    // in both cases.
    return Show<DefaultGameScreen>(std::string(background));
}

std::shared_ptr<IGameScreen> GameScreens::ShowRewardRushGame() {
    return Show<RewardRushGameScreen>();
}

std::shared_ptr<IGameScreen> GameScreens::ShowRewardRushExtendedGame() {
    return Show<RewardRushExtendedGameScreen>();
}

std::shared_ptr<IGameScreen> GameScreens::ShowTropicalAdventureGame() {
    return Show<TropicalAdventureGameScreen>();
}

}  // namespace Vantor
