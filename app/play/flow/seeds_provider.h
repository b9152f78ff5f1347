#pragma once

#include <map>

#include "app/common/contracts/service_slots.h"
#include "app/play/contracts/i_seeds_provider.h"
#include "app/state/model/local_records.h"

namespace Vantor {

class IChurnReturnService;
class IEpisodeService;
class IGameStateService;
class ILevelService;
class ILocalStorageService;
class TimeService;

/// Keeps what was played on each board in a data file, which it reads once.
class SeedsProvider : public ISeedsProvider {
public:
    /// Found when a board is played: a play manager is made before them.
    struct Peers {
        Late<TimeService> time;
        Late<ILocalStorageService> storage;
        Late<IGameStateService> state;
        Late<IChurnReturnService> churn;
        Late<IEpisodeService> episodes;
        Late<ILevelService> levels;
    };

    explicit SeedsProvider(Peers peers) : peers_(std::move(peers)) {}

    GameSeedsModel GetAvailableSeeds(const Board& board, int random, GameType type) override;
    void ResetSeed(int boardId) override;

protected:
    Peers peers_;

private:
    PlayedSeeds& GetPlayedSeeds(int boardId);
    void Save(int boardId);
    bool CanUseHardSeeds(const Board& board, const PlayedSeeds& played, bool conquered) const;

    std::map<int, PlayedSeeds> boardIdToSeed_;
};

/// For map, endless and grand prix levels.
class DefaultSeedProvider final : public SeedsProvider {
public:
    using SeedsProvider::SeedsProvider;

    bool IsConquered(int position) const override;
};

/// An event's boards are not on the map, so none is ever conquered.
class EventSeedProvider final : public SeedsProvider {
public:
    using SeedsProvider::SeedsProvider;

    bool IsConquered(int) const override { return false; }
};

using RewardRushSeedProvider = EventSeedProvider;
using TropicalAdventureSeedProvider = EventSeedProvider;

}  // namespace Vantor
