/*
 * Declares one game screen for each of three event types, differing in background template and in
 * how they quit. None overrides `BackCarViewType`, so going back during a level leads to
 * `QuitEventGamePopup`.
 */
#pragma once

#include "app/views/hud/screens/game_screen.h"

namespace Vantor {

class RewardRushGameScreen final : public GameScreen {
public:
    RewardRushGameScreen(ICarViews& views, IGameHud& hud) : GameScreen(views, hud, "Board/BoardEventBgMain") {}
    void Quit() override;

private:
    Sprite DynamicSprite() const override;
};

class RewardRushExtendedGameScreen final : public GameScreen {
public:
    RewardRushExtendedGameScreen(ICarViews& views, IGameHud& hud)
        : GameScreen(views, hud, "Board/BoardRewardRushExtendedBgMain") {}
    void Quit() override;

private:
    Sprite DynamicSprite() const override;
};

// Has no `DynamicSprite` of its own, so its background stays as the template has it.
class TropicalAdventureGameScreen final : public GameScreen {
public:
    TropicalAdventureGameScreen(ICarViews& views, IGameHud& hud)
        : GameScreen(views, hud, "Board/BoardMiniEpisodeBgMain") {}
    void Quit() override;
};

}  // namespace Vantor
