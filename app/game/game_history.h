/*
 * Declares the record of a level, readable during play and after it. The level is only borrowed
 * between Follow and Close; the counters are plain members that stay as they are afterwards, and
 * goal figures then come from the saved copy.
 */
#pragma once

#include "app/game/contracts/i_game_history.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/targets/progress_model.h"
#include "shared/ordered_map.h"

namespace Vantor {

class GameHistory final : public IGameHistory {
public:
    // Applied when the text is read, not when a move is added, so the stored text may be longer
    // and the returned one may stop in the middle of a move.
    static constexpr std::size_t kMaxMovesMadeCapacity = 255;

    /// The level's rules have been made.
    void Follow(LifetimeRef lifetime, IPlayedLevel& level);
    /// Before the session is destroyed: what has been recorded stays readable.
    void Close();

    bool GameWon() const override { return gameWon_; }
    void SetGameWon(bool won) override { gameWon_ = won; }

    // ContinueBought files an Ad under one counter and other sources under the paid one, so the
    // sum covers both.
    int ContinuesUsed() const override { return paidContinuesUsed_ + adsContinuesUsed_; }
    int PaidContinuesUsed() const override { return paidContinuesUsed_; }
    void ContinueBought(MoveSource source) override;

    int MovesUsed() const override { return movesUsed_; }
    std::vector<int> GoalAmounts() const override;
    std::vector<int> RequiredGoalAmounts() const override;

    int ReleasedCars() const override { return releasedCars_; }
    int ReleasedPlayableCars() const override { return releasedPlayableCars_; }
    // A colour with no removals has no entry; the fallback reports it as 0.
    int GetCarsRemoved(FieldColor color) const override { return carsRemoved_.ValueOr(color, 0); }
    void Collected(CollectableType type) override { ++collected_[type]; }
    int CollectedHats() const override { return collected_.ValueOr(CollectableType::Hat, 0); }
    int CollectedCollectableObjects() const override { return collected_.ValueOr(CollectableType::Objects, 0); }

    std::string MovesMade() const override { return movesMade_.substr(0, kMaxMovesMadeCapacity); }
    std::string CarsMatchedLog() const override;
    std::string CarsMatchedByColor() const override;
    std::string CarsMatchedByCount() const override;

private:
    void CarSpawnedByPlayer(Point arrow, const FieldModel& field, const Car& car);
    void CarsMatched(const FieldList& cars);
    void RemoveField(const FieldModel& field);
    void ReleaseCarEscaped(const FieldModel& field);
    std::vector<ProgressModel> Goals() const;

    const IPlayedLevel* level_ = nullptr;  // while the game is followed
    // Filled by Close and empty until then.
    std::vector<ProgressModel> finalGoals_;
    bool gameWon_ = false;
    int paidContinuesUsed_ = 0;
    int adsContinuesUsed_ = 0;
    int movesUsed_ = 0;
    int releasedCars_ = 0;
    int releasedPlayableCars_ = 0;
    OrderedMap<FieldColor, int> carsRemoved_;
    OrderedMap<CollectableType, int> collected_;
    // The key is the group size followed by the colour letter, the value the number of such
    // matches. The next two maps hold cars by colour and matches by size.
    OrderedMap<std::string, int> matchedLog_;
    OrderedMap<char, int> matchedByColor_;
    OrderedMap<int, int> matchedByCount_;
    std::string movesMade_;
};

}  // namespace Vantor
