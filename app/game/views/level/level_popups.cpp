/*
 * Opens the popups around a level through the popup manager and decides which one the player
 * meets. ShowLevelStart may put a win streak pause notice in front of the start popup, and gives
 * that notice a callback which takes the whole decision again. ShowOnLevelEnd leads a lost level
 * either to the lose popup or, by way of ShowLevelStart, to the retry form of the start popup.
 */
#include "app/game/views/level/level_popups.h"

#include "app/game/contracts/game_view_services.h"
#include "app/game/views/level/level_lose_popup.h"
#include "app/game/views/level/level_start_popup.h"
#include "app/game/views/level/level_won_coin_animation_popup.h"
#include "app/game/views/level/level_won_popup.h"
#include "app/game/views/level/quit_manager.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {
namespace {

enum class StreakPause { None, ByWon, ByTutor };

// Why the level does not count for the win streak, unless the player has been told before.
StreakPause UntoldPause(IWinStreakEvent& streak, const Board& board, GameType gameType) {
    // The first cause that holds decides alone. If both hold and hasSeenPauseWonAlreadyPopup is
    // set, the result is None, even when the tutor notice has not been seen.
    if (streak.Service().IsWinStreakPausedByWon(board, gameType)) {
        return streak.ProgressManager().Progress().hasSeenPauseWonAlreadyPopup ? StreakPause::None : StreakPause::ByWon;
    }
    if (streak.Service().IsWinStreakPausedByTutor(board, gameType)) {
        return streak.ProgressManager().Progress().hasSeenPauseTutorPopup ? StreakPause::None : StreakPause::ByTutor;
    }
    return StreakPause::None;
}

// A missing config counts as switched off, so callers may pass null.
bool IsEnabled(const LosingFlowConfig* flow) {
    return flow != nullptr && flow->enable;
}

}  // namespace

PopupPtr LevelPopups::ShowLevelStart(std::shared_ptr<Board> board, GameType gameType, LevelStartSource source,
                                     Callback onClose, bool isRetry) {
    const IApplicationServices& services = views_.ApplicationServices();
    const GameViewServices game = views_.Services<GameViewServices>();
    const StreakPause pause = UntoldPause(game.LiveOps().WinStreakEvent(), *board, gameType);
    if (pause != StreakPause::None) {
        // The copied shared pointer keeps the board alive while the notice is open, whereas `this`
        // is a plain pointer and has to outlive the callback. UntoldPause is asked anew on that
        // second call.
        const auto again = [=, this] { ShowLevelStart(board, gameType, source, onClose, isRetry); };
        return views_.Popups().LiveOps().ShowWinStreakPause(again, pause == StreakPause::ByTutor);
    }
    // isRetry alone does not give the retry form: with losingFlow null or disabled in the content
    // settings, the popup is built as a normal start.
    return views_.Popups().Manager().Create<LevelStartPopup>(
        LevelStartRequest{std::move(board), gameType, source, std::move(onClose)},
        isRetry && IsEnabled(services.SettingsService().Content().losingFlow.get()));
}

PopupPtr LevelPopups::ShowLevelWin(IGame& game, bool skipStarsAnim, bool shouldAnimateWinStreakTier) {
    return views_.Popups().Manager().Create<LevelWonPopup>(game, skipStarsAnim, shouldAnimateWinStreakTier);
}

PopupPtr LevelPopups::ShowLevelLose(IGame& game, GameExitType exit) {
    return views_.Popups().Manager().Create<LevelLosePopup>(game, exit);
}

PopupPtr LevelPopups::ShowOnLevelEnd(IGame& game, GameExitType exit, const LosingFlowConfig* losingFlowConfig) {
    if (!IsEnabled(losingFlowConfig)) return ShowLevelLose(game, exit);
    const bool tropical = game.Type() == GameType::TropicalAdventure;
    // Shares ownership of the game, because the player may close the popup long after the caller's
    // reference has gone.
    const auto leave = [this, lost = game.shared_from_this()] {
        views_.Get<QuitManager>().CallQuit(*lost, PopupClickAction::Close);
    };
    return ShowLevelStart(game.SharedBoard(), game.Type(),
                          tropical ? LevelStartSource::TropicalAdventure : LevelStartSource::Default, leave, true);
}

PopupPtr LevelPopups::ShowLevelWonCoinAnimation(Vec2 startPos, Vec2 endPos, int coins) {
    return views_.Popups().Manager().Create<LevelWonCoinAnimationPopup>(startPos, endPos, coins);
}

}  // namespace Vantor
