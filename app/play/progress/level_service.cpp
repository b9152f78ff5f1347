/*
 * Books the result of a won level, unlocks the next one if the player had not got past it yet, and
 * tells the rest of the game. `LevelWon` settles stars and score first and goes on to `Conquer`
 * only for a position at or beyond the player's level. Changes of level pass through
 * `SetLevelAndDispatch`, which moves the progress by one step and raises the event. The
 * constructor also has the level announced after an update, and registers the popup for new levels
 * as a startup action.
 */
#include "app/play/progress/level_service.h"

#include "app/foundation/entrance_register_action_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/play/progress/winning.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

LevelService::LevelService(LifetimeRef lifetime, Peers peers) : peers_(std::move(peers)), lifetime_(lifetime) {
    peers_.entrance.Register(lifetime_, [this] { return ShowNewLevelsIfCan(); }, EntranceOrder::NewLevelsInfo,
                             {EntranceListType::Startup});
    peers_.update.OnComplete().Subscribe(lifetime_, [this] { onLevelChanged_.Invoke(peers_.state.Level()); });
}

void LevelService::LevelWon(const IGame& game) {
    ILevelScoreService& scores = *peers_.scores;
    const int score = Winning::ScoreOf(game);
    const int position = game.Board().position;

    // Must run before `SetScore`, which would lift the old star count to the new one. A best of 1
    // star and a run of 3 give 2; a worse run gives a negative number, which is cut to 0 below.
    const int addedStars = scores.GetStarCount(position, score) - scores.GetPlayerStarCount(position);
    peers_.liveOps->StarRace().GainStars(std::max(addedStars, 0));
    scores.SetScore(score, position);
    if (IsConquer(position)) Conquer(game.Board());
}

bool LevelService::IsHard(int position) const {
    const auto board = peers_.boards.GetBoard(position);
    return board && board->isHard;
}

void LevelService::UnlockLevelsAndSetStars(int targetLevel, int stars) {
    const int start = PlayerLevel();
    for (int position = start; position > targetLevel; --position) SetLevelAndDispatch(targetLevel, true);
    // Going from 5 to 8 unlocks three times and gives the stars to 5, 6 and 7; the target itself
    // gets none.
    for (int position = start; position < targetLevel; ++position) {
        SetLevelAndDispatch(targetLevel, false);
        peers_.scores->SetStars(stars, position);
    }
}

// `value` is only what the listeners are told. The progress moves by one level whatever it says,
// so a longer jump takes repeated calls.
void LevelService::SetLevelAndDispatch(int value, bool reverse) {
    PlayerProgress& progress = peers_.state.GameState().playerProgress;
    if (reverse) {
        progress.LockLastLevel();
    } else {
        progress.UnlockNextLevel();
    }
    onLevelChanged_.Invoke(value);
}

int LevelService::PlayerLevel() const {
    return peers_.state.GameState().Level();
}

void LevelService::Conquer(const Board& board) {
    // Read before the level goes up, to be compared with the episode after it.
    const int episode = peers_.episodes->PlayerEpisode();
    Winning::TellMap(peers_.map.Find(), MapEntranceState::Conquer);
    Winning::PayLevelCoins(peers_.settings, *peers_.coins, board);
    SetLevelAndDispatch(board.position + 1, false);
    onLevelConquered_.Invoke(board.position);

    if (peers_.episodes->PlayerEpisode() > episode) {
        peers_.state.GameState().isEpisodeRewardUnclaimed = true;
        peers_.state.Save();
    }
}

bool LevelService::ShowNewLevelsIfCan() {
    if (!peers_.episodes->IsLastEpisode() || !peers_.version->AvailableNewLevels()) return false;
    onShowNewLevelsPopup_.Invoke();
    return true;
}

}  // namespace Vantor
