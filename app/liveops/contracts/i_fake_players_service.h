#pragma once

#include <functional>
#include <string>

#include "app/common/contracts/primitives.h"

namespace Vantor {

struct FakePlayerCreateResponse {
    bool succeeded = false;
    std::string name;
    std::string playerId;
};

struct UpdateFakePlayerScoreResponse {
    bool succeeded = false;
    bool isSeasonOver = false;
    std::string playerId;
    int score = 0;  ///< as it was sent
};

/// For testers: fills a league with made-up rivals. A handler is called once per player, and may be empty.
class IFakePlayersService {
public:
    virtual ~IFakePlayersService() = default;

    using CreateHandler = std::function<void(const FakePlayerCreateResponse&)>;
    using ScoreHandler = std::function<void(const UpdateFakePlayerScoreResponse&)>;

    virtual void CreateFakePlayers(LifetimeRef lifetime, int amount, CreateHandler onResponse) = 0;
    /// Each player draws a score from `scoreMin` up to, but not including, `scoreMax`.
    virtual void PostAdditiveScoreForAllFakePlayers(LifetimeRef lifetime, int scoreMin, int scoreMax,
                                                    ScoreHandler onResponse) = 0;
    virtual void SetScoreForAllFakePlayers(LifetimeRef lifetime, int scoreMin, int scoreMax,
                                           ScoreHandler onResponse) = 0;

    /// A text that lists the players made on this device.
    virtual std::string LogStoredPlayerIds() const = 0;
    virtual void ClearStoredFakePlayerIds() = 0;
};

}  // namespace Vantor
