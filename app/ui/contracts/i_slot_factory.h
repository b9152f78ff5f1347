#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace Vantor {

struct ContestModel;
struct ContestRewards;

/// One player's row of a star race's ranking.
class IStarRaceRankingSlot {
public:
    virtual ~IStarRaceRankingSlot() = default;
    virtual void Destroy() = 0;
};

/// One place of a star race with what it wins.
class IStarRaceRewardsSlot {
public:
    virtual ~IStarRaceRewardsSlot() = default;
    virtual void Destroy() = 0;
};

/// Makes the rows of the leaderboard lists. A row is filled, active and under `container` when it is given out, and
/// gone once it is saved.
class ISlotFactory {
public:
    virtual ~ISlotFactory() = default;

    /// `position` counts from 1; `contestRewards` may be null.
    virtual std::unique_ptr<IStarRaceRankingSlot> LoadRankingSlot(Engine::Node container, const ContestModel& model,
                                                                  int position,
                                                                  const ContestRewards* contestRewards) = 0;
    /// The player's own row, which stands apart from the list.
    virtual std::unique_ptr<IStarRaceRankingSlot> LoadPlayerRankingSlot(Engine::Node container,
                                                                        const ContestModel& model, int position,
                                                                        const ContestRewards* contestRewards) = 0;
    virtual std::unique_ptr<IStarRaceRewardsSlot> LoadRewardSlot(Engine::Node container, int position,
                                                                 const ContestRewards& contestRewards) = 0;
    virtual void Save(std::unique_ptr<IStarRaceRankingSlot> slot) = 0;
    virtual void Save(std::unique_ptr<IStarRaceRewardsSlot> slot) = 0;
};

}  // namespace Vantor
