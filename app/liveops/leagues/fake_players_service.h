#pragma once

#include "app/common/contracts/primitives.h"
#include "app/liveops/contracts/i_fake_players_service.h"

namespace Engine {
class IRandom;
}  // namespace Engine

namespace Vantor {

class ILeaderboardService;
class IPlayerPrefsService;
class ZFramework;
struct ZEBGameServerLeagueConfig;

/// Made-up rivals in one league, made and moved on the league server directly. Both leagues keep their ids in one
/// list, so a player made for either is given scores by both.
class FakePlayersService final : public IFakePlayersService {
public:
    static constexpr std::string_view kFakePlayerNamePrefix = "Guest";
    static constexpr std::string_view kStoredIdsKey = "FakePlayerIds";
    static constexpr std::string_view kLogPrefix = "[Leaderboard][FakePlayers]";

    FakePlayersService(ZFramework& framework, IRandom& random, IPlayerPrefsService& prefs,
                       ILeaderboardService& leaderboard);

    void CreateFakePlayers(LifetimeRef lifetime, int amount, CreateHandler onResponse) override;
    void PostAdditiveScoreForAllFakePlayers(LifetimeRef lifetime, int scoreMin, int scoreMax,
                                            ScoreHandler onResponse) override;
    void SetScoreForAllFakePlayers(LifetimeRef lifetime, int scoreMin, int scoreMax, ScoreHandler onResponse) override;
    std::string LogStoredPlayerIds() const override;
    void ClearStoredFakePlayerIds() override;

    /// In the order that their profiles were made.
    std::vector<std::string> FakePlayerIds() const;

private:
    void CreateFakePlayer(LifetimeRef lifetime, CreateHandler onResponse);
    void PostScoreToAll(LifetimeRef lifetime, int scoreMin, int scoreMax, bool additive, ScoreHandler onResponse);
    void PostScores(LifetimeRef lifetime, int scoreMin, int scoreMax, bool additive, ScoreHandler onResponse);
    void StoreId(const std::string& id);
    const ZEBGameServerLeagueConfig& Config() const;

    ZFramework& framework_;
    IRandom& random_;
    IPlayerPrefsService& prefs_;
    ILeaderboardService& leaderboard_;
    Lifetime life_;
};

}  // namespace Vantor
