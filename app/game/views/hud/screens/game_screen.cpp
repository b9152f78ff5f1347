/*
 * Gives the game screens their shared frame: a background behind the board, the HUD and the
 * handling of the back button. `Shown` builds the background and shows the HUD, `Hidden` ends the
 * game, and `Destroy` takes both away.
 */
#include "app/game/views/hud/screens/game_screen.h"

#include "app/game/contracts/game_view_services.h"
#include "app/game/contracts/i_game_free_boost_icon.h"
#include "app/game/views/hud/running_level.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

namespace Vantor {

GameScreenFrame::GameScreenFrame(BaseView& screen, ICarViews& views, IGameHud& hud, std::string background,
                                 std::function<Sprite()> picture)
    : views_(views), hud_(hud), backgroundName_(std::move(background)), picture_(std::move(picture)) {
    screen.AddChild(views.CarView().SettingsRingButton());
}

void GameScreenFrame::Shown() {
    CreateBackground();
    hud_.Show();
}

void GameScreenFrame::Hidden() {
    views_.Services<GameViewServices>().PlayService().EndGame();
}

void GameScreenFrame::SetBackground(std::string background) {
    // The same name costs nothing. Before the screen is shown, a new name is only stored, and
    // `Shown` builds from it.
    if (background == backgroundName_) return;
    backgroundName_ = std::move(background);
    if (!background_) return;
    DestroyBackground();
    CreateBackground();
}

void GameScreenFrame::CreateBackground() {
    IApplicationServices& services = views_.ApplicationServices();
    background_ = services.PrefabService().GetActive(kPlainPrefab, backgroundName_, views_.Layers().GetGameCanvas());
    // The first sibling is drawn behind the others on the canvas.
    background_.SetAsFirstSibling();
    if (!picture_) return;
    if (Sprite picture = picture_()) background_.Require<Image>()->SetSprite(std::move(picture));
}

void GameScreenFrame::DestroyBackground() {
    // The sprite is read from the image, so its page must be released before the node is
    // destroyed.
    views_.ApplicationServices().GetRuntime().Sprites().ReleasePageOf(background_.Require<Image>()->GetSprite());
    background_.Destroy();
}

void GameScreenFrame::Destroy() {
    // The screen may be destroyed without ever having been shown.
    if (background_) DestroyBackground();
    hud_.Reset();
    hud_.Hide();
    views_.CarView().GameFreeBoostIcon().Hide();
}

bool GameScreenFrame::BackReachesLevel() const {
    // An open settings ring uses up the press: it closes, and the level is not reached.
    if (views_.CarView().SettingsRingButton().CloseRing()) return false;
    return LevelInput(views_.Services<GameViewServices>().PlayService()) != nullptr;
}

DefaultGameScreen::DefaultGameScreen(ICarViews& views, IGameHud& hud, std::string background)
    : Screen(views, kPrefab), frame_(*this, views, hud, std::move(background)) {}

CarViewType DefaultGameScreen::Back() {
    // The ring is handled first, so it closes even when the level is not interactive.
    return frame_.BackReachesLevel() && IsLevelInteractive(Services<GameViewServices>().PlayService())
               ? CarViewType::QuitGamePopup
               : CarViewType::None;
}

void DefaultGameScreen::Destroy() {
    frame_.Destroy();
    ReturnGameObject();
}

}  // namespace Vantor
