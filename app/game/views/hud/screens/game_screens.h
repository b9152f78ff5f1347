/*
 * Declares the factory for game screens and the owner of the HUD they share, so that callers need
 * only `IGameScreens`.
 */
#pragma once

#include <memory>

#include "app/game/contracts/i_game_screens.h"

namespace Vantor {

class ICarViews;

class GameScreens final : public IGameScreens {
public:
    explicit GameScreens(ICarViews& views) : views_(views) {}

    ICarView& CarView() override;
    IGameHud& Hud() override;

    std::shared_ptr<IGameScreen> ShowGame(std::string_view background) override;
    std::shared_ptr<IGameScreen> ShowRewardRushGame() override;
    std::shared_ptr<IGameScreen> ShowRewardRushExtendedGame() override;
    std::shared_ptr<IGameScreen> ShowTropicalAdventureGame() override;

private:
    // Defined in the .cpp file, so it can only be instantiated there.
    template <class Screen, class... Arguments>
    std::shared_ptr<IGameScreen> Show(Arguments... arguments);

    // Held by reference and handed on to the HUD and the screens, so it must outlive this object.
    ICarViews& views_;
    std::unique_ptr<IGameHud> gameHud_;  // made on first use, when the content has said which boosters there are
};

}  // namespace Vantor
