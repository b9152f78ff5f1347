/*
 * Answers for leagues, fake players, gifts and the reward rush tutorial as if none of them had any
 * data. Lookups give null, zero or empty values, and the leaderboard and fake player creation
 * report failure through AnswerNow, within the call and only to a caller whose lifetime is alive.
 * Setters keep nothing, so the answers stay the same however often and in whatever order the
 * methods are called.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/liveops/contracts/i_churn_return_service.h"
#include "app/liveops/contracts/i_fake_players_service.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/contracts/i_mass_compensation_service.h"
#include "app/liveops/contracts/i_reward_rush_tutorial_service.h"
#include "app/liveops/contracts/i_star_race_service.h"
#include "tests/app/support/absent/answer.h"

namespace Vantor {

// Stand-ins for the services around the timed events, for tests without leagues and gifts.

class EmptyChurnReturnService : public IChurnReturnService {
public:
    std::vector<Reward> Rewards() const override { return {}; }
    void SetMode(bool) override {}
    // Stays false whatever was passed to SetMode.
    bool EasyMode() const override { return false; }
};

class EmptyMassCompensationService : public IMassCompensationService {
public:
    int MaxAmountOfRewards() const override { return 0; }
    // False says that no popup was opened, in keeping with a reward limit of 0.
    bool TryShowPopup() override { return false; }
    void RemoveRewardsFromServer(const std::string&, const CompensationMessage&) override {}
};

class EmptyRewardRushTutorialService : public IRewardRushTutorialService {
public:
    // Ready from the start, because OnInitialized is not raised here. Code that checks this flag
    // first can go on, while code that only waited for the event would not hear from it.
    bool IsInitialized() const override { return true; }
    // Must stay false, or tests of ordinary reward rushes would be held back by a tutorial that
    // does not run.
    bool ShouldBlockRewardRushes() override { return false; }
    void ActivateTutorialEvent() override {}
    std::vector<std::shared_ptr<RewardRushModel>> PrepareTutorial() override { return {}; }
    Event<>& OnInitialized() override { return onInitialized_; }
    Event<>& OnEventStarted() override { return onEventStarted_; }
    Event<>& OnEventEnded() override { return onEventEnded_; }

private:
    Event<> onInitialized_;
    Event<> onEventStarted_;
    Event<> onEventEnded_;
};

class EmptyStarRaceService : public IStarRaceService {
public:
    // Null stands for no stored season, so callers must check the pointer before reading it. The
    // same goes for the archived player list.
    const LeagueSeasonData* StoredSeasonData() const override { return nullptr; }
    const LeaguePlayersList* ArchivedPlayerList() const override { return nullptr; }
    Event<>& OnArchvivedPlayerListRecived() override { return onArchvivedPlayerListRecived_; }
    void FinishStarRaceSeason(int) override {}

private:
    Event<> onArchvivedPlayerListRecived_;
};

/// Every request fails at once.
class EmptyLeaderboardService : public ILeaderboardService {
public:
    std::string LeagueId() const override { return {}; }
    std::string LocalPlayerId() const override { return {}; }
    // The pointers to league data and to the player are null, which matches the empty ids and the
    // false from IsInCurrentSeason.
    const LeagueData* CurrentLeagueData() const override { return nullptr; }
    const LeagueData* StoredLeagueData() const override { return nullptr; }
    const LeaguePlayerData* CurrentPlayer() const override { return nullptr; }
    bool IsInCurrentSeason() const override { return false; }
    std::int64_t GetTimeLeftTillSeasonEnd() const override { return 0; }
    bool IsCurrentSeasonEndsInAcceptableTime() const override { return false; }
    bool CheckIfLeagueOrSeasonHasChanged() override { return false; }

    // Like the requests below, uses only the onFail part of the handler. It has run, or been
    // skipped for an ended lifetime, by the time the call returns.
    void GetLeagueData(LifetimeRef lifetime, ResponseHandler<LeagueData> handler) override {
        AnswerNow(lifetime, handler.onFail);
    }
    void GetLeaguePlayerProfile(LifetimeRef lifetime, ResponseHandler<LeagueProfileInfo> handler) override {
        AnswerNow(lifetime, handler.onFail);
    }
    void GetPlayersFromPlayerBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler) override {
        AnswerNow(lifetime, handler.onFail);
    }
    // The two overloads choose an archived season by number or by its data. Neither argument
    // matters here, as both fail alike.
    void GetPlayersFromArchivedBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler, int) override {
        AnswerNow(lifetime, handler.onFail);
    }
    void GetPlayersFromArchivedBucket(LifetimeRef lifetime, ResponseHandler<LeaguePlayersList> handler,
                                      const LeagueSeasonData&) override {
        AnswerNow(lifetime, handler.onFail);
    }
    void JoinLeague(LifetimeRef lifetime, ResponseHandler<int> handler) override {
        AnswerNow(lifetime, handler.onFail);
    }
    void PostScore(LifetimeRef lifetime, int, ResponseHandler<int> handler) override {
        AnswerNow(lifetime, handler.onFail);
    }
    // The score is dropped before the failure is reported, so no later call can see it.
    void PostScoreAdditive(LifetimeRef lifetime, int, ResponseHandler<int> handler) override {
        AnswerNow(lifetime, handler.onFail);
    }
    void StoreCurrentLeagueData() override {}
};

/// No player can be made, so there is none to give a score.
class EmptyFakePlayersService : public IFakePlayersService {
public:
    void CreateFakePlayers(LifetimeRef lifetime, int amount, CreateHandler onResponse) override {
        // Gives one failed response per requested player: an amount of 3 makes three calls, and 0
        // or less makes none. AnswerNow checks the lifetime anew for each, so a callback that ends
        // it also stops the answers that remain.
        for (int i = 0; i < amount; ++i) AnswerNow(lifetime, onResponse, FakePlayerCreateResponse{.succeeded = false});
    }
    // Neither score method calls its handler, so a test must not wait for one.
    void PostAdditiveScoreForAllFakePlayers(LifetimeRef, int, int, ScoreHandler) override {}
    void SetScoreForAllFakePlayers(LifetimeRef, int, int, ScoreHandler) override {}
    std::string LogStoredPlayerIds() const override { return {}; }
    void ClearStoredFakePlayerIds() override {}
};

}  // namespace Vantor
