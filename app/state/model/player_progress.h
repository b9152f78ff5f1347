#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/model/game_type.h"
#include "shared/storage/record.h"

namespace Vantor {

struct PlayerProgress {
    /// The best score of each unlocked level, from level 1 on; -1 while it has none.
    std::vector<int> scores;
    /// Of a map position that has several boards, the version that the player got first.
    OrderedMap<int, int> enteredPositionToVersion;

    /// The highest unlocked level.
    int Level() const { return static_cast<int>(scores.size()); }
    void UnlockNextLevel() { scores.push_back(-1); }
    void LockLastLevel();

    static void Members(auto& member) {
        member("scores", &PlayerProgress::scores);
        member("enteredPositionToVersion", &PlayerProgress::enteredPositionToVersion);
        member("Level", Computed(&PlayerProgress::Level));
    }
};

struct GameTypePlays {
    std::vector<int> gameplays;  ///< from level 1 on

    static void Members(auto& member) { member("gameplays", &GameTypePlays::gameplays); }
};

/// How often each level was played, per game type.
struct GameplayCounter {
    OrderedMap<GameType, GameTypePlays> gameTypes;
    OrderedMap<GameType, int> lastIds;  ///< the run of a live op that the counts belong to

    /// Another `id` than the last one starts the game type's counts afresh. Levels below 1 are not counted.
    void Add(GameType gameType, int level, int id);
    int Get(GameType gameType, int level) const;
    void Reset(GameType gameType);

    static void Members(auto& member) {
        member("gameTypes", &GameplayCounter::gameTypes);
        member("lastIds", &GameplayCounter::lastIds);
    }
};

struct PlayerAnalytics {
    int gamesCount = 0;  ///< regular games started

    /// Counts a session the first time it sees its id. -1 while analytics has no session, that is for an empty id.
    int SessionCount(std::string_view sessionId);
    /// Never lowers the counter.
    void SetSessionCount(int count) { sessionCount_ = std::max(sessionCount_, count); }

    static void Members(auto& member) {
        member("GamesCount", &PlayerAnalytics::gamesCount);
        member("SessionCount",
               Jastrel::Shared::Property<int>(&PlayerAnalytics::sessionCount_, &PlayerAnalytics::SetSessionCount));
        member("sessionsCounter", ReadInto<int>(&PlayerAnalytics::SetSessionCount));
    }

private:
    int sessionCount_ = 0;
    std::string lastSessionId_;
};

}  // namespace Vantor
