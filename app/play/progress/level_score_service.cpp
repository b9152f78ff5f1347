/*
 * Keeps the player's best score for each level and translates between scores and stars. Scores are
 * stored in the game state; stars are not, but are counted afresh from the three thresholds of the
 * board. Positions start at 1, and a missing board or a locked level is answered with 0.
 */
#include "app/play/progress/level_score_service.h"

#include <array>

#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

namespace {

constexpr int kMaxStars = 3;

std::array<int, kMaxStars> ThresholdsOf(const Board& board) {
    return {board.starPointsX, board.starPointsY, board.starPointsZ};
}

}  // namespace

void LevelScoreService::SetScore(int score, int position) {
    // A locked level has no entry, so its score is dropped.
    if (int* best = FindScore(position)) *best = std::max(*best, score);
}

void LevelScoreService::SetStars(int stars, int position) {
    SetScore(ConvertStarsAmountToMinScore(std::clamp(stars, 0, kMaxStars), position), position);
}

int LevelScoreService::GetPlayerScore(int position) const {
    const int* best = FindScore(position);
    return best != nullptr ? *best : 0;
}

int LevelScoreService::GetStarCount(int position, int score) const {
    const auto board = boards_.GetBoard(position);
    if (!board) return 0;
    int stars = 0;
    for (const int threshold : ThresholdsOf(*board)) {
        if (score >= threshold) ++stars;
    }
    return stars;
}

// Reverses `GetStarCount` as long as the thresholds rise: with 100, 200 and 300, 2 stars give 200,
// and a score of 250 gives 2 stars.
int LevelScoreService::ConvertStarsAmountToMinScore(int stars, int position) const {
    if (stars < 1 || stars > kMaxStars) return 0;
    const auto board = boards_.GetBoard(position);
    return board ? ThresholdsOf(*board)[stars - 1] : 0;
}

int* LevelScoreService::FindScore(int position) const {
    std::vector<int>& scores = states_.GameState().playerProgress.scores;
    // The pointer must not be kept, as a growing list may move its entries.
    return position >= 1 && position <= std::ssize(scores) ? &scores[position - 1] : nullptr;
}

}  // namespace Vantor
