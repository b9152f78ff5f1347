/*
 * Manages the background and HUD around a level. Showing creates the background, hiding ends the
 * game, and `Destroy` takes everything down.
 */
#include "app/views/hud/screens/game_screen.h"

#include "app/contracts/ui/i_car_view.h"
#include "app/contracts/ui/i_layers.h"
#include "app/contracts/views/i_game_free_boost_icon.h"
#include "app/views/hud/running_level.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

namespace Vantor {

GameScreen::GameScreen(ICarViews& views, IGameHud& hud, std::string background)
    : Screen(views, kPrefab), hud_(hud), backgroundName_(std::move(background)) {
    AddChild(views.CarView().SettingsRingButton());
}

void GameScreen::OnShow() {
    // Done here and not in the constructor, where the virtual `DynamicSprite` would not yet reach
    // the derived class.
    CreateBackground();
    hud_.Show();
}

void GameScreen::OnHidden() {
    Services().PlayService().EndGame();
}

void GameScreen::SetBackground(std::string background) {
    if (background == backgroundName_) return;
    backgroundName_ = std::move(background);
    // Before the first show only the name is kept, and `OnShow` builds from it.
    if (!background_) return;
    DestroyBackground();
    CreateBackground();
}

void GameScreen::CreateBackground() {
    background_ = Services().PrefabService().GetActive(kPlainPrefab, backgroundName_, Views().Layers().GetGameCanvas());
    background_.SetAsFirstSibling();
    if (Sprite picture = DynamicSprite()) background_.Require<Image>()->SetSprite(std::move(picture));
}

void GameScreen::DestroyBackground() {
    // The sprite is read from the node's image, so its page must be released before the node is
    // destroyed.
    Services().GetRuntime().Sprites().ReleasePageOf(background_.Require<Image>()->GetSprite());
    background_.Destroy();
}

void GameScreen::Destroy() {
    if (background_) DestroyBackground();
    hud_.Reset();
    hud_.Hide();
    Views().CarView().GameFreeBoostIcon().Hide();
    ReturnGameObject();
}

CarViewType GameScreen::Back() {
    // An open settings ring uses up the back action; only the next one can lead to a quit popup.
    if (Views().CarView().SettingsRingButton().CloseRing()) return CarViewType::None;
    return LevelInput(Services()) != nullptr ? BackCarViewType() : CarViewType::None;
}

CarViewType DefaultGameScreen::BackCarViewType() const {
    return IsLevelInteractive(Services()) ? CarViewType::QuitGamePopup : CarViewType::None;
}

}  // namespace Vantor
