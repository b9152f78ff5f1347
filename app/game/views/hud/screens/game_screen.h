#pragma once

#include <functional>
#include <string>

#include "app/game/contracts/i_game_screens.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_screen.h"

namespace Vantor {

/// What a game screen is made of: a background behind the board, the shared HUD, and the settings ring. The screen
/// manager tells screens apart by their classes, so each family of game types has a class of its own with this part.
class GameScreenFrame {
public:
    /// `background` names a template. `picture`, for an event that brings its own, replaces the template's.
    GameScreenFrame(BaseView& screen, ICarViews& views, IGameHud& hud, std::string background,
                    std::function<Sprite()> picture = {});

    IGameHud& Hud() const { return hud_; }
    /// For a level that replaces the last one while the screen stays up.
    void SetBackground(std::string background);
    /// Whether a back press reaches the level: false while the ring was open (it closes now) or no level takes input.
    bool BackReachesLevel() const;

    /// The screen's `OnShow`, `OnHidden` and `Destroy`.
    void Shown();
    void Hidden();
    void Destroy();

private:
    void CreateBackground();
    void DestroyBackground();

    ICarViews& views_;
    IGameHud& hud_;
    std::string backgroundName_;
    std::function<Sprite()> picture_;
    Node background_;
};

/// The screen of the map's levels.
class DefaultGameScreen final : public Screen<EmptyReferences>, public IGameScreen {
public:
    static constexpr PrefabType kPrefab{"GameScreen"};

    DefaultGameScreen(ICarViews& views, IGameHud& hud, std::string background);

    IGameHud& Hud() const override { return frame_.Hud(); }
    void SetBackground(std::string background) { frame_.SetBackground(std::move(background)); }
    void Quit() override {}
    CarViewType Back() override;
    void Destroy() override;

private:
    void OnShow() override { frame_.Shown(); }
    void OnHidden() override { frame_.Hidden(); }

    GameScreenFrame frame_;
};

}  // namespace Vantor
