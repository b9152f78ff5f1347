#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/game/contracts/i_game.h"
#include "app/liveops/contracts/i_win_streak_event.h"
#include "app/liveops/live_op.h"

namespace Vantor {

struct LiveOpsPeers;
class WinStreakEventService;

/// The streak in the saved state.
class WinStreakEventProgressManager final : public IWinStreakEventProgressManager {
public:
    WinStreakEventProgressManager(const LiveOpsPeers& peers, ILiveOpManager<WinStreakEventKestrelModel>& manager,
                                  WinStreakEventService& service)
        : peers_(peers), manager_(manager), service_(service) {}

    WinStreakEventProgress& Progress() override;
    const WinStreakEventProgress& Progress() const;
    int GetCurrentTier() const override { return Progress().currentTier; }
    int GetCurrentStreak() const override { return Progress().currentStreak; }

    /// A new event (another id and another start) starts from 0; the same one, found with a level that never
    /// settled, loses its streak.
    void StartOrContinueEvent(const LiveOpEntity<WinStreakEventKestrelModel>& entity);
    void IncreaseCurrentStreak() { SetCurrentStreak(Progress().currentStreak + 1); }
    /// The tier follows, up to the number of tiers; 0 without an occurrence.
    void SetCurrentStreak(int streak) override;
    void ResetEntireWinStreakProfileState() override;

private:
    const LiveOpsPeers& peers_;
    ILiveOpManager<WinStreakEventKestrelModel>& manager_;
    WinStreakEventService& service_;
};

/// Which games count for the streak, and what the tier earns.
class WinStreakEventService final : public IWinStreakEventService {
public:
    static constexpr int kTiersUpperBound = 5;
    /// The mascot's elements that the badges show for tiers 0 to 3 of a three-tier streak.
    static constexpr std::array<int, 4> kThreeTiersDogElementsLookup = {1, 1, 3, 4};

    WinStreakEventService(const LiveOpsPeers& peers, ILiveOpManager<WinStreakEventKestrelModel>& manager);

    bool IsEventActive() const override;
    bool IsWinStreakGameType(GameType gameType) const override;
    bool IsTutorialBoard(const Board& board) const { return board.IsTutorialBoard(); }
    bool IsMostRecentBoard(const Board& board) const;
    bool IsWinStreakBoard(const Board& board) const override;
    bool IsWinStreakPausedByTutor(const Board& board, GameType gameType) const override;
    bool IsWinStreakPausedByWon(const Board& board, GameType gameType) const override;

    bool IsOnWinStreakLevel() const override { return isOnWinStreakLevel_; }
    void RestartState() override { isOnWinStreakLevel_ = false; }
    bool AutoOpenOnTierIncrease() const override { return autoOpenOnTierIncrease_; }
    void SetAutoOpenOnTierIncrease(bool value) override { autoOpenOnTierIncrease_ = value; }

    bool IsWinStreakRewardNeeded() const override;
    /// Empty for tier 0 and for a tier that the configuration lacks.
    std::vector<Reward> GetCurrentTierRewards() const override;
    int ConvertTierToDogElementsIndex(int tier) const override;
    /// Those of the running occurrence; 0 without one.
    int TiersCount() const;

    /// Wires the streak's own progress manager, which the event makes after this.
    void Attach(WinStreakEventProgressManager& progress) { progress_ = &progress; }

private:
    void OnGameStart(IGame& game);
    void OnGameSettle(GameResult result);
    /// The progress manager's, which the streak's event attaches as it is made.
    WinStreakEventProgress& Progress() const;

    const LiveOpsPeers& peers_;
    ILiveOpManager<WinStreakEventKestrelModel>& manager_;
    WinStreakEventProgressManager* progress_ = nullptr;
    bool isOnWinStreakLevel_ = false;
    bool autoOpenOnTierIncrease_ = false;
    Lifetime lifetime_;
};

/// Wins in a row on the player's newest level raise a tier, whose rewards come at the start of each counted level.
/// A loss, a quit or a restart, or a counted level that the app left unsettled, ends the streak.
class WinStreakEvent final : public LiveOp<IWinStreakEvent, WinStreakEventKestrelModel> {
public:
    WinStreakEvent(const LiveOpsPeers& peers, ILiveOpActivator& activator,
                   ILiveOpManager<WinStreakEventKestrelModel>& manager);

    WinStreakEventProgressManager& ProgressManager() override { return progressManager_; }
    WinStreakEventService& Service() override { return service_; }
    std::int64_t TimeLeft() const override;
    /// "2d 05h"; 0 once it is over.
    std::string TimeLeftHumanized() const override;
    std::vector<WinStreakTier> Tiers() const override;
    void FinishEvent();

private:
    void OnEntityChanged(const LiveOpEntity<WinStreakEventKestrelModel>& entity);
    void FinishIfUnfinished();

    const LiveOpsPeers& peers_;
    ILiveOpManager<WinStreakEventKestrelModel>& manager_;
    WinStreakEventService service_;
    WinStreakEventProgressManager progressManager_;
    Lifetime lifetime_;
};

}  // namespace Vantor
