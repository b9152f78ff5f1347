/*
 * Decides whether a game may go on and raises the event that asks for the offer. If the player
 * accepts, OnContinue adds the moves at once; if a booster car came with them,
 * OnMoveBonusCompleted shows it after a delay.
 */
#include "app/game/continues_controller.h"

#include <algorithm>

#include "app/assets/audio_service.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_board_view.h"
#include "app/play/contracts/boost_sounds.h"
#include "app/play/contracts/i_play_service.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/setup/game_session.h"
#include "gameplay/targets/i_target_controller.h"

namespace Vantor {

bool ContinuesController::CanContinue(const IGame& game) const {
    if (game.Position() < 2) return true;
    const auto& goals = game.Settings().targets.Values();
    const auto asksForSomething = [](const GameTarget& goal) { return goal.type != TargetType::Empty; };
    // Goals that are all Empty, or an empty list, leave nothing to play on for, and so do goals
    // already met.
    return std::any_of(goals.begin(), goals.end(), asksForSomething) &&
           !game.Controller().TargetController().IsComplete();
}

void ContinuesController::ShowPopup(IGame& game, std::function<void()> onClose) {
    const auto onContinue = [this, &game](const ContinueGameFlowConfig& config) { OnContinue(game, config); };
    // The actions may be called much later, and onContinue holds the game by plain reference, so
    // both are guarded by the game's lifetime.
    onShowPopup_.Invoke(
        {game.shared_from_this(), game.Life().Guard(onContinue), game.Life().Guard(std::move(onClose))});
}

void ContinuesController::OnContinue(IGame& game, const ContinueGameFlowConfig& config) {
    game.History().ContinueBought(config.moveSource);
    game.Controller().MovesLeftController().AddMoves(config.moves, false);
    peers_.play->Manager()->ReinitGateKeeper();
    if (!config.addMovesBoostGameplay) return;
    // Waits until the HUD has counted up: 5 moves take 5 * 0.215 + 0.75 = 1.825 s.
    const float counting =
        static_cast<float>(config.moves) * kAddMoveAnimationDuration + kAddMoveAnimationFinishDuration;
    peers_.rx.Delay(game.Life(), [this, &game] { OnMoveBonusCompleted(game); }, counting);
}

void ContinuesController::OnMoveBonusCompleted(IGame& game) {
    // A quick player has sent the booster in already, and the end of that move shows the next car.
    if (!game.Session().IsAtRest()) return;
    const Car car = game.Session().NextCar();
    game.View().ShowCarInRibbonPanel(car);
    if (car.type != BoostType::NONE) peers_.audio->Play(BoostSounds::GetBoostSound(car.type, false));
}

}  // namespace Vantor
