/*
 * Shows an icon that opens the free booster popup, driven by the moves of the game in play. When a
 * game starts, the icon hides and subscribes to that game's moves. A finished move brings it up if
 * the ad placement is active, and the next spawn disables its buttons until the move is over.
 */
#include "app/game/views/hud/game_free_boost_icon.h"

#include "app/analytics/contracts/game_analytics.h"
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/game/contracts/game_view_services.h"
#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_game_screens.h"
#include "app/game/views/hud/running_level.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/play/contracts/i_play_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_layers.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {
namespace {

constexpr float kOffset = 0.1F;

}  // namespace

void GameFreeBoostIconReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("IconButton", iconButton);
}

GameFreeBoostIcon::GameFreeBoostIcon(ICarViews& views) : Screen(views, kPrefab) {
    Go().SetParent(views.Layers().GetGameCanvas());
    Services<GameViewServices>().PlayService().OnStart().Subscribe(Life(), [this](IGame& game) {
        // Hide has to come first: it renews following_, which would drop the subscriptions that
        // Follow makes.
        Hide();
        Follow(game);
    });
}

// Also stops following the game, so later moves do not bring the icon back until Follow runs
// again.
void GameFreeBoostIcon::Hide() {
    following_.Renew();
    Screen::Hide();
}

void GameFreeBoostIcon::Reset() {
    Hide();
    if (const auto game = GameInPlay(Services<GameViewServices>().PlayService())) Follow(*game);
}

void GameFreeBoostIcon::Follow(IGame& game) {
    // Without an active placement at this moment nothing is subscribed, and the icon stays away
    // until the next game start or Reset.
    if (!IsOffered()) return;
    game.Controller().MoveController().OnMoveFinished().Subscribe(following_, [this] {
        if (IsOffered()) Show();
        EnableButtons();
    });
    game.Controller().SpawnController().OnBeforeSpawn().Subscribe(following_,
                                                                  [this](PlayerInputType, Point) { DisableButtons(); });
}

void GameFreeBoostIcon::OnShow() {
    AddOnClickEvent(Component().iconButton, [this] { OnIconClicked(); });
    const Node ribbon = Views().Screens().Game().Hud().RibbonPanel().Go();
    // Keeps its own x and takes its height from the ribbon: a ribbon at y 4.0 puts the icon at
    // 4.1.
    Go().SetPosition(Vec2(Go().Position().x, ribbon.Position().y + kOffset));
    ApplicationServices().AnalyticsService().Helper().GameHud().FreeBoostIcon("icon_display");
}

void GameFreeBoostIcon::OnIconClicked() {
    // A click while the level is not interactive neither opens the popup nor counts as "open" in
    // the analytics.
    if (!IsLevelInteractive(Services<GameViewServices>().PlayService())) return;
    Views().Popups().Losing().ClaimFreeBoostPopup();
    ApplicationServices().AnalyticsService().Helper().GameHud().FreeBoostIcon("open");
}

bool GameFreeBoostIcon::IsOffered() const {
    return Services<GameViewServices>().Ads().IsActive(Placement::GameBoost);
}

}  // namespace Vantor
