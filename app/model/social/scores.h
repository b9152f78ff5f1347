/*
 * Defines small records for scores and levels; only ScoreModel lists its members for a visitor.
 */
#pragma once

#include <optional>
#include <string>

#include "app/model/primitives.h"
#include "app/model/social/player.h"
#include "shared/date_time.h"

namespace Vantor {

struct ScoreModel {
    std::string id;
    int score = 0;

    static void Members(auto& member) {
        // These keys are capitalised, unlike the field names, so renaming a field leaves the key
        // as it is.
        member("Id", &ScoreModel::id);
        member("Score", &ScoreModel::score);
    }
};

using VerifiedScore = ScoreModel;

/// One row of a leaderboard, with whoever made the score.
struct GamerRank {
    ScoreModel score;
    // Each of the three may be empty independently, so test one before reading it.
    std::optional<Friend> realFriend;
    std::optional<Player> player;
    std::optional<FakeFriend> fakeFriend;
};

struct LevelModel {
    int level = 0;
    DateTime lastUpdate;
};

struct ScoreToSendModel {
    int level = 0;
    int score = 0;
};

}  // namespace Vantor
