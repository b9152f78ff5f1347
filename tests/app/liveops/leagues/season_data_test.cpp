/*
 * Checks when a stored league season counts as replaced, and how a league's times in seconds
 * become a window in milliseconds.
 */
#include <gtest/gtest.h>

#include "app/liveops/leagues/star_race_service.h"
#include "app/liveops/model/league_data.h"

namespace Vantor {
namespace {

TEST(LeagueSeasonData, OnlyAnotherEventInAnotherSeasonIsANewSeason) {
    const LeagueSeasonData stored{.liveOpsId = 3, .seasonId = 7, .leagueId = "StarRace"};
    const struct {
        int liveOpsId;
        int seasonId;
        bool changed;
    } cases[] = {{3, 7, false}, {4, 7, false}, {3, 8, false}, {4, 8, true}};
    for (const auto& c : cases) {
        const LeagueSeasonData live{.liveOpsId = c.liveOpsId, .seasonId = c.seasonId, .leagueId = "StarRace"};
        EXPECT_EQ(stored.IsEventAndSeasonChanged(live), c.changed) << c.liveOpsId << " " << c.seasonId;
    }
}

TEST(StarRaceService, ASeasonsWindowRunsInMillisecondsUntilTheNextSeasonStarts) {
    LeagueData league{
        .seasonNumber = 2, .leagueId = "StarRace", .nextSeasonStart = 1'600, .start = 1'000, .end = 1'500};
    // The window starts at 1'000 s, or 1'000'000 ms, and lasts 1'600 - 1'000 = 600 s, or 600'000
    // ms. `end` plays no part here: it would give 500'000.
    EXPECT_EQ(StarRaceService::TryGetDuration(league), (DurationModel{1'000'000, 600'000}));
    league.leagueId.clear();
    EXPECT_EQ(StarRaceService::TryGetDuration(league), std::nullopt) << "no league answered";
}

}  // namespace
}  // namespace Vantor
