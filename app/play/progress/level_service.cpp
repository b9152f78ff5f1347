#include "app/play/progress/level_service.h"

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_entrance_register_actions_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/play/progress/winning.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

LevelService::LevelService(ICarServices& services) : services_(services), lifetime_(services.Life()) {
    services.EntranceRegisterActionsService().Register(lifetime_, [this] { return ShowNewLevelsIfCan(); },
                                                       EntranceOrder::NewLevelsInfo, {EntranceListType::Startup});
    services.UpdateService().OnComplete().Subscribe(
        lifetime_, [this] { onLevelChanged_.Invoke(services_.GameStateService().Level()); });
}

void LevelService::LevelWon(const IGame& game) {
    ILevelScoreService& scores = services_.LevelScore();
    const int score = Winning::ScoreOf(game);
    const int position = game.Board().position;

    const int addedStars = scores.GetStarCount(position, score) - scores.GetPlayerStarCount(position);
    services_.LiveOps().StarRace().GainStars(std::max(addedStars, 0));
    scores.SetScore(score, position);
    if (IsConquer(position)) Conquer(game.Board());
}

bool LevelService::IsHard(int position) const {
    const auto board = services_.BoardService().GetBoard(position);
    return board && board->isHard;
}

void LevelService::UnlockLevelsAndSetStars(int targetLevel, int stars) {
    const int start = PlayerLevel();
    for (int position = start; position > targetLevel; --position) SetLevelAndDispatch(targetLevel, true);
    for (int position = start; position < targetLevel; ++position) {
        SetLevelAndDispatch(targetLevel, false);
        services_.LevelScore().SetStars(stars, position);
    }
}

void LevelService::SetLevelAndDispatch(int value, bool reverse) {
    PlayerProgress& progress = services_.GameStateService().GameState().playerProgress;
    if (reverse) {
        progress.LockLastLevel();
    } else {
        progress.UnlockNextLevel();
    }
    onLevelChanged_.Invoke(value);
}

int LevelService::PlayerLevel() const {
    return services_.GameStateService().GameState().Level();
}

void LevelService::Conquer(const Board& board) {
    const int episode = services_.EpisodeService().PlayerEpisode();
    Winning::TellMap(services_, MapEntranceState::Conquer);
    Winning::PayLevelCoins(services_, board);
    SetLevelAndDispatch(board.position + 1, false);
    onLevelConquered_.Invoke(board.position);

    if (services_.EpisodeService().PlayerEpisode() > episode) {
        services_.GameStateService().GameState().isEpisodeRewardUnclaimed = true;
        services_.GameStateService().Save();
    }
}

bool LevelService::ShowNewLevelsIfCan() {
    if (!services_.EpisodeService().IsLastEpisode() || !services_.Version().AvailableNewLevels()) return false;
    onShowNewLevelsPopup_.Invoke();
    return true;
}

}  // namespace Vantor
