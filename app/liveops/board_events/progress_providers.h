#pragma once

#include <algorithm>
#include <array>

#include "app/liveops/progressed_live_op.h"

namespace Vantor {

/// The five levels of a reward rush, in one stage.
class RewardRushProgressProvider final : public EventProgressProvider<RewardRushProgress> {
public:
    static constexpr int kLevelsCount = 5;

    explicit RewardRushProgressProvider(IGameStateService& gameState)
        : EventProgressProvider(gameState, &GameState::happeningProgress, GameType::RewardRush) {}

    int Stage() const override { return 0; }
    /// Back to the first level.
    void LoseLevel() { SetCurrent(0); }
};

/// The fifteen levels of an extended reward rush, in stages of 3, 5 and 7. A loss goes back to the first level of
/// its stage, never to an earlier stage.
class ExtendedProgressProvider final : public EventProgressProvider<RewardRushExtendedProgress> {
public:
    static constexpr int kLevelsCount = 15;
    static constexpr int kStagesCount = 3;
    static constexpr std::array<int, kStagesCount> kStageLevelsCount = {3, 5, 7};
    /// The level that ends each stage, counted from 1.
    static constexpr std::array<int, kStagesCount> kStageLevels = {3, 8, 15};

    explicit ExtendedProgressProvider(IGameStateService& gameState)
        : EventProgressProvider(gameState, &GameState::rewardRushExtendedProgress, GameType::RewardRushExtended) {}

    /// 0 below 3, 1 below 8, else 2; a negative count is stage 0.
    int Stage() const override;
    bool InFirstStage() const { return Stage() == 0; }
    static int LastStage() { return kStagesCount - 1; }
    bool CurrentOutsideOfRange() const { return Current() < 0 || Current() >= kLevelsCount; }

    /// These two throw `std::out_of_range` outside levels 0 to 14.
    int FirstLevelOfStage() const;
    /// The next level's index within its stage.
    int CurrentInStage() const;

    /// Back to the first level of the stage.
    void LoseLevel() { SetCurrent(FirstLevelOfStage()); }
};

/// The nine levels of a tropical adventure, in three stages of three. A lost level is played again; only quitting
/// goes back to the first.
class TropicalAdventureProgressProvider final : public EventProgressProvider<TropicalAdventureProgress> {
public:
    static constexpr int kLevelsCount = 9;
    static constexpr int kStageLevelsCount = 3;

    explicit TropicalAdventureProgressProvider(IGameStateService& gameState)
        : EventProgressProvider(gameState, &GameState::miniEpisodeProgress, GameType::TropicalAdventure) {}

    int Stage() const override { return std::min(Current() / kStageLevelsCount, 2); }
    int Id() const { return Record().id; }

    void Lose() {
        Record().state = TropicalAdventureState::Default;
        SetCurrent(0);
    }
};

}  // namespace Vantor
