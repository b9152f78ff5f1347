/*
 * Updates the unlocked levels, the play counts by game type and the session count.
 */
#include "app/state/model/player_progress.h"

#include "shared/list.h"

namespace Vantor {

void PlayerProgress::LockLastLevel() {
    if (!scores.empty()) scores.pop_back();
}

void GameplayCounter::Add(GameType gameType, int level, int id) {
    std::vector<int>& plays = gameTypes[gameType].gameplays;
    // The new id is stored in the same step that compares it, so a change clears the counts once,
    // even when the level is then ignored.
    if (std::exchange(lastIds[gameType], id) != id) plays.clear();
    if (level < 1) return;
    List::FillUp(plays, 0, level);
    // Level 3 on an empty list gives 0, 0, 1.
    ++plays[level - 1];
}

int GameplayCounter::Get(GameType gameType, int level) const {
    const GameTypePlays* plays = gameTypes.Find(gameType);
    return plays != nullptr && level >= 1 && level <= std::ssize(plays->gameplays) ? plays->gameplays[level - 1] : 0;
}

void GameplayCounter::Reset(GameType gameType) {
    if (GameTypePlays* plays = gameTypes.Find(gameType)) plays->gameplays.clear();
}

int PlayerAnalytics::SessionCount(std::string_view sessionId) {
    if (sessionId.empty()) return -1;
    // The last id is not among the saved members, so a freshly loaded state counts the session
    // again.
    if (sessionId != lastSessionId_) {
        lastSessionId_ = sessionId;
        ++sessionCount_;
    }
    return sessionCount_;
}

}  // namespace Vantor
