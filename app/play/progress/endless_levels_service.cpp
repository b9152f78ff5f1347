#include "app/play/progress/endless_levels_service.h"

#include "app/common/contracts/i_car_services.h"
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
    return services_.GameStateService().GameState().Level() > services_.EpisodeService().MaxLevel() &&
           services_.SettingsService().GetGatekeeper().endlessLevelActive;
}

std::shared_ptr<Board> EndlessLevelsCycle::Board() const {
    const auto& levels = RowsOf(services_.SettingsService().Content().endlessLevels);
    if (levels.empty()) return nullptr;
    return services_.BoardService().GetBoardById(levels[static_cast<std::size_t>(Progress()) % levels.size()]->boardId);
}

int EndlessLevelsCycle::Progress() const {
    return services_.GameStateService().GameState().endlessLevelsProgress;
}

void EndlessLevelsCycle::Play(int freeMoves) {
    if (!IsActive()) return;
    if (auto board = Board()) Start(std::move(board), freeMoves);
}

void EndlessLevelsCycle::Won(const IGame& game) {
    const int stars = services_.LevelScore().GetStarCount(game.Position(), Winning::ScoreOf(game));
    services_.LiveOps().StarRace().GainStars(stars);
    Winning::PayLevelCoins(services_.SettingsService(), services_.Coins(), game.Board());
    ++services_.GameStateService().GameState().endlessLevelsProgress;
    Announce(stars);
}

void EndlessLevelsService::Start(std::shared_ptr<Jastrel::Gameplay::Board> board, int freeMoves) {
    services_.PlayService().StartEndlessLevelGame(std::move(board), freeMoves);
}

void EndlessLevelsService::Announce(int) {
    Winning::TellMap(services_.Find<IMapScreen>(), MapEntranceState::Won);
}

void GrandPrixEndlessLevelService::Start(std::shared_ptr<Jastrel::Gameplay::Board> board, int freeMoves) {
    services_.PlayService().StarGrandPrixEndlessLevelGame(std::move(board), freeMoves);
}

void GrandPrixEndlessLevelService::Announce(int stars) {
    // A post that fails takes nothing back.
    services_.GrandPrixLeaderboardService().PostScoreAdditive(services_.Life(), stars, {});
}

}  // namespace Vantor
