/*
 * Starts stored progress afresh for a new occurrence and renders it as text; where a base has its
 * own version, the override calls it and adds the fields of its type.
 */
#include "app/liveops/model/live_ops_progress.h"

#include <fmt/format.h>

namespace Vantor {

void LiveOpsProgress::Reset(int newId, std::int64_t newStartTime) {
    id = newId;
    startTime = newStartTime;
    current = 0;
}

std::string LiveOpsProgress::ToString() const {
    return fmt::format("Id: {}, StartTime: {}, Current: {}", id, startTime, current);
}

void ProgressEventProgress::Reset(int newId, std::int64_t newStartTime) {
    LevelRunProgress::Reset(newId, newStartTime);
    step = 0;
    alreadyShownOnStartup = false;
}

std::string ProgressEventProgress::ToString() const {
    return fmt::format("{}, Step: {}, AlreadyShownOnStartup: {}", LevelRunProgress::ToString(), step,
                       alreadyShownOnStartup);
}

std::string WinStreakEventProgress::ToString() const {
    return fmt::format("{} HasSeenHowToPlayPopup: {}", StatefulProgress::ToString(), hasSeenHowToPlayPopup);
}

void StarRaceProgress::Reset(int newId, std::int64_t newStartTime) {
    *this = {};
    // The key goes in after the wipe above, which clears every field, including any added later.
    id = newId;
    startTime = newStartTime;
    // The field's default is 0, so the mark for unknown needs its own line.
    currentPlayerPosition = -1;
}

}  // namespace Vantor
