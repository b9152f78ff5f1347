/*
 * Runs a lesson that appears once, on the first hard level. Start blocks the buttons and shows a
 * text with the dimming above the popup; PointAt follows the text, lowers the dimming, draws the
 * hand and frees the play button; Finish cleans up when the popup hides. The blend is shared with
 * other views, so its lock must not outlast the lesson.
 */
#include "app/game/views/level/level_start_tutorial.h"

#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/tutorial/contracts/i_tutorial_popups.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/hand_drawer.h"

namespace Vantor {
namespace {

constexpr char kShownKey[] = "ftue_first_level_hard";
constexpr float kTextOffset = 230;
// Fits between popup and hand: if the popup has order 10, the dimming gets 11 and the hand 12.
constexpr int kBlendOverPopup = LevelStartTutorial::kLevelStartPopupOrder + 1;
constexpr int kBlendUnderPopup = PopupOrder::kBlendUnderLowest;

}  // namespace

void LevelStartTutorial::Start(const Board& board, IPopup& popup, const Ref<Button>& play,
                               const std::vector<Ref<Button>>& others) {
    if (!IsDue(board)) return;
    started_ = true;
    play->SetInteractable(false);
    for (const Ref<Button>& button : others) button->SetInteractable(false);

    views_.Popups().Tutorial().ShowTextTutorial("FTUE_HardLevel_Button_01", "FTUE_HardLevel_Description_01",
                                                kTextOffset, PopupAlignment::ICON_RIGHT,
                                                LifetimeRef(running_).Guard([this, play] { PointAt(play); }));
    // Saved as soon as the text is requested, so a player who leaves halfway does not get the
    // lesson again.
    views_.ApplicationServices().PlayerPrefs().SaveBool(kShownKey, true);
    popup.SetSortingOrder(kLevelStartPopupOrder);
    IBlend& blend = views_.CarView().Blend();
    // The order is set first and locked after. PointAt has to unlock it before it can lower the
    // dimming.
    blend.SetSortingOrder(kBlendOverPopup);
    blend.SetCanSetSortingOrder(false);
}

void LevelStartTutorial::Finish() {
    // Hiding a popup that gave no lesson must not touch the shared hand and blend. The exchange
    // also makes a second call do nothing.
    if (!std::exchange(started_, false)) return;
    running_.End();
    views_.HandDrawer().Undraw();
    views_.CarView().Blend().SetCanSetSortingOrder(true);
}

bool LevelStartTutorial::IsDue(const Board& board) const {
    const IApplicationServices& services = views_.ApplicationServices();
    // Both positions must match: with the first hard level at 12 and the player already at 15, a
    // replay of 12 gives no lesson.
    return board.position == services.BoardService().FirstHardPosition() &&
           board.position == services.GameStateService().Level() && !services.PlayerPrefs().GetBool(kShownKey);
}

void LevelStartTutorial::PointAt(const Ref<Button>& play) {
    views_.HandDrawer().Draw(play->GetNode().WorldRect().Center(), false, Vec3(0), kHandSortingOrder);
    play->SetInteractable(true);
    IBlend& blend = views_.CarView().Blend();
    blend.SetCanSetSortingOrder(true);
    blend.SetSortingOrder(kBlendUnderPopup);
}

}  // namespace Vantor
