#pragma once

#include <string>

#include "app/contracts/ui/i_screen.h"
#include "app/contracts/views/i_game_screens.h"
#include "app/ui/bases/views.h"

namespace Vantor {

/// Puts a background behind the board and shows the shared HUD. The screen manager tells screens apart by their
/// classes, so each family of game types has its own.
class GameScreen : public Screen<EmptyReferences>, public IGameScreen {
public:
    static constexpr PrefabType kPrefab{"GameScreen"};

    IGameHud& Hud() const override { return hud_; }
    /// For a level that replaces the last one while the screen stays up.
    void SetBackground(std::string background);
    void Quit() override {}
    CarViewType Back() override;
    void Destroy() override;

protected:
    /// `background` names a template.
    GameScreen(ICarViews& views, IGameHud& hud, std::string background);

    virtual CarViewType BackCarViewType() const { return CarViewType::QuitEventGamePopup; }
    /// For an event that brings its own picture. Empty keeps the template's.
    virtual Sprite DynamicSprite() const { return {}; }

private:
    void OnShow() override;
    void OnHidden() override;
    void CreateBackground();
    void DestroyBackground();

    IGameHud& hud_;
    std::string backgroundName_;
    Node background_;
};

class DefaultGameScreen final : public GameScreen {
public:
    DefaultGameScreen(ICarViews& views, IGameHud& hud, std::string background)
        : GameScreen(views, hud, std::move(background)) {}

private:
    CarViewType BackCarViewType() const override;
};

}  // namespace Vantor
