/*
 * Runs the levels that follow the last regular one, as an endless loop over a list in the content.
 * `Play` checks that the loop is open, picks the board by the progress and passes it to the
 * subclass's `Start`; `Won` pays for the win, moves the progress on and then calls `Announce`. The
 * two services differ in just these two steps: which game starts, and who hears of the win.
 */
#include "app/play/progress/endless_levels_service.h"

#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/progress/winning.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

bool EndlessLevelsCycle::IsActive() const {
    return peers_.state.GameState().Level() > peers_.episodes->MaxLevel() &&
           peers_.settings.GetGatekeeper().endlessLevelActive;
}

std::shared_ptr<Board> EndlessLevelsCycle::Board() const {
    const auto& levels = RowsOf(peers_.settings.Content().endlessLevels);
    if (levels.empty()) return nullptr;
    // The number of wins grows without end, and the remainder brings it back into the list: with 5
    // levels, a progress of 7 gives index 2.
    return peers_.boards.GetBoardById(levels[static_cast<std::size_t>(Progress()) % levels.size()]->boardId);
}

int EndlessLevelsCycle::Progress() const {
    return peers_.state.GameState().endlessLevelsProgress;
}

void EndlessLevelsCycle::Play(int freeMoves) {
    if (!IsActive()) return;
    // An empty list gives no board, and then nothing starts.
    if (auto board = Board()) Start(std::move(board), freeMoves);
}

void EndlessLevelsCycle::Won(const IGame& game) {
    // No best score is kept here, so each win earns its stars in full, even on a board that was
    // won before.
    const int stars = peers_.scores->GetStarCount(game.Position(), Winning::ScoreOf(game));
    peers_.liveOps->StarRace().GainStars(stars);
    Winning::PayLevelCoins(peers_.settings, *peers_.coins, game.Board());
    ++peers_.state.GameState().endlessLevelsProgress;
    Announce(stars);
}

void EndlessLevelsService::Start(std::shared_ptr<Jastrel::Gameplay::Board> board, int freeMoves) {
    peers_.play->StartEndlessLevelGame(std::move(board), freeMoves);
}

void EndlessLevelsService::Announce(int) {
    Winning::TellMap(peers_.map.Find(), MapEntranceState::Won);
}

void GrandPrixEndlessLevelService::Start(std::shared_ptr<Jastrel::Gameplay::Board> board, int freeMoves) {
    peers_.play->StarGrandPrixEndlessLevelGame(std::move(board), freeMoves);
}

void GrandPrixEndlessLevelService::Announce(int stars) {
    // A post that fails takes nothing back.
    peers_.grandPrixLeague->PostScoreAdditive(lifetime_, stars, {});
}

}  // namespace Vantor
