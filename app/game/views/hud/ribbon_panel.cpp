/*
 * Puts the ribbon on the game canvas and connects it to a level. `Init` decides whether the ribbon
 * is visible, clears what the last level left, shows the starting moves and then subscribes, so
 * that move changes reach the counter and each spawn sends the framed car off. `CleanupGame` ends
 * those subscriptions but leaves the object and its visibility alone.
 */
#include "app/game/views/hud/ribbon_panel.h"

#include <fmt/format.h>

#include "app/assets/prefab_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/ui/contracts/i_game_view_model.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/ui/canvas.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/level/board.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/i_played_level.h"
#include "shared/list.h"

namespace Vantor {
namespace {

/// That lesson brings the ribbon in by itself.
bool StartsWithoutRibbon(const IGame& game) {
    // True only for an `EMPTY_TARGET` tutorial in which no goal has a type other than `Empty`; one
    // real goal is enough to show the ribbon.
    const auto& tutorial = game.Board().boardData->tutorial;
    const auto isReal = [](const auto& target) { return target.value.type != TargetType::Empty; };
    return tutorial && tutorial->type == TutorialType::EMPTY_TARGET &&
           !List::Any(game.Settings().targets.Ordered(), isReal);
}

}  // namespace

RibbonPanel::RibbonPanel(IApplicationServices& services, IGameViewModel& viewModel)
    : services_(services),
      viewModel_(viewModel),
      safeArea_(services.PrefabService().GetActive({"Hud/SafeArea"}, viewModel.Layers().GetGameCanvas())),
      go_(services.PrefabService().Get(kPrefab, safeArea_)),
      component_(go_.GetOrAdd<RibbonPanelReferences>()),
      animator_(services, component_),
      movesLeft_(services, component_->movesLeft, [this](int moves) { animator_.SetMovesShown(moves); }) {}

RibbonPanel::~RibbonPanel() {
    // The ribbon was created under this node and goes with it.
    safeArea_.Destroy();
}

void RibbonPanel::Show() {
    // A ribbon that is already up keeps its state and its parade count.
    if (go_.ActiveSelf()) return;
    go_.SetActive(true);
    animator_.Init();
}

void RibbonPanel::Init(IGame& game) {
    if (StartsWithoutRibbon(game)) {
        Hide();
    } else {
        Show();
    }
    // Needed even after `Show`, which does nothing when the ribbon was already visible.
    animator_.Rebind();
    // Must precede the first value, which is then shown as it is instead of being treated as a
    // change from the last level's count.
    movesLeft_.Reset();
    movesLeft_.SetLoopedMoves(game.Settings().moves, false);  // the intro adds the extra ones

    IPlayedLevel& board = game.Controller();
    board.MovesLeftController().OnMoveCountChanged().Subscribe(
        untilCleanup_,
        [this](int count, bool updateImmediately) { movesLeft_.SetLoopedMoves(count, updateImmediately); });
    board.SpawnController().OnBeforeSpawn().Subscribe(untilCleanup_,
                                                      [this](PlayerInputType, Point) { animator_.SpawnCar(); });
}

void RibbonPanel::CleanupGame() {
    untilCleanup_.Renew();
    // Pending delays and callbacks could otherwise still fire after the level has ended.
    animator_.Cancel();
    movesLeft_.Reset();
}

void RibbonPanel::SetLayerType(LayerType layer) {
    viewModel_.Layers().SetLayer(*go_.Require<Canvas>(), layer);
}

void RibbonPanel::SetupBadge(int moves) {
    // Five moves give "+5", and the label beside it is translated for the same number.
    component_->bonus->SetText(fmt::format("+{}", moves));
    component_->bonusText->SetText(services_.TranslationService().TranslateCount("Ads_StartLevelMoves_Label", moves));
}

}  // namespace Vantor
