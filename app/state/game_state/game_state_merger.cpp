/*
 * Joins two copies of a player's state. Merge changes dest in place and leaves source alone; it
 * does not compare users, so callers ask IsSameUser first.
 */
#include "app/state/game_state/game_state_merger.h"

#include <algorithm>

namespace Vantor::GameStateMerger {

bool IsSameUser(const GameState& cloud, const GameState& local) {
    // A local state without a user does not match a cloud copy that names one.
    return cloud.userId.value_or("").empty() || cloud.userId == local.userId;
}

void Merge(const GameState& source, GameState& dest) {
    dest.transactionCount = std::max(dest.transactionCount, source.transactionCount);
    dest.expectedNextPurchase = std::max(dest.expectedNextPurchase, source.expectedNextPurchase);
    if (dest.cognitoLastModifiedDate < source.cognitoLastModifiedDate) {
        dest.stats = source.stats;
        dest.boosts = source.boosts;
    }
    std::vector<int>& scores = dest.playerProgress.scores;
    for (std::size_t level = 0; const int score : source.playerProgress.scores) {
        // A level that dest has no score for is appended first: source 3, 1, 2 and dest 1, 5 give
        // 3, 5, 2.
        if (level == scores.size()) scores.push_back(score);
        scores[level] = std::max(scores[level], score);
        ++level;
    }
    dest.cognitoLastModifiedDate = source.cognitoLastModifiedDate;
}

}  // namespace Vantor::GameStateMerger
