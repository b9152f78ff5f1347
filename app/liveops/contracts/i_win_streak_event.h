#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/game_type.h"
#include "app/liveops/contracts/i_live_op.h"
#include "app/liveops/model/kestrel_live_op_models.h"
#include "gameplay/level/board.h"

namespace Vantor {

class IWinStreakEventProgressManager {
public:
    virtual ~IWinStreakEventProgressManager() = default;

    /// Do not keep it: the saved state may be replaced.
    virtual WinStreakEventProgress& Progress() = 0;
    /// Tiers count from 1; 0 is no streak.
    virtual int GetCurrentTier() const = 0;
    virtual int GetCurrentStreak() const = 0;

    virtual void SetCurrentStreak(int streak) = 0;
    void ResetCurrentStreak() { SetCurrentStreak(0); }
    virtual void ResetEntireWinStreakProfileState() = 0;
};

/// Which levels count for the streak, and what it earns.
class IWinStreakEventService {
public:
    virtual ~IWinStreakEventService() = default;

    virtual bool IsEventActive() const = 0;
    virtual bool IsWinStreakGameType(GameType gameType) const = 0;
    /// The player's newest level, unless it is a tutorial.
    virtual bool IsWinStreakBoard(const Board& board) const = 0;
    virtual bool IsWinStreakPausedByTutor(const Board& board, GameType gameType) const = 0;
    virtual bool IsWinStreakPausedByWon(const Board& board, GameType gameType) const = 0;

    /// The running level counts for the streak.
    virtual bool IsOnWinStreakLevel() const = 0;
    /// Clears `IsOnWinStreakLevel`.
    virtual void RestartState() = 0;
    /// The tier rose since the map last showed the event's popup; the map clears it.
    virtual bool AutoOpenOnTierIncrease() const = 0;
    virtual void SetAutoOpenOnTierIncrease(bool value) = 0;

    /// The running level starts with the tier's rewards.
    virtual bool IsWinStreakRewardNeeded() const = 0;
    virtual std::vector<Reward> GetCurrentTierRewards() const = 0;
    /// The mascot's look for a tier or streak: the number itself for five tiers, a table for three.
    virtual int ConvertTierToDogElementsIndex(int tier) const = 0;
};

class IWinStreakEvent : public ILiveOp<WinStreakEventKestrelModel> {
public:
    virtual IWinStreakEventProgressManager& ProgressManager() = 0;
    virtual IWinStreakEventService& Service() = 0;
    /// In milliseconds; 0 without an occurrence, and negative once it is over.
    virtual std::int64_t TimeLeft() const = 0;
    /// "2d 05h"; 0 once it is over.
    virtual std::string TimeLeftHumanized() const = 0;
    /// Of the running occurrence; empty without one.
    virtual std::vector<WinStreakTier> Tiers() const = 0;
};

}  // namespace Vantor
