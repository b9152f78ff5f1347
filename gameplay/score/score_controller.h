/*
 * Keeps the score as two totals: points already counted, and points still waiting in a buffer. The
 * Add methods differ only in how they work out their points; each then hands a type and an amount
 * to AddScores, the one way in for points. Matches and escapes take their amounts from buffers of
 * their own, the other types from GetPoints.
 */
#pragma once

#include <map>

#include "gameplay/score/i_score_controller.h"

namespace Jastrel::Gameplay {

struct GameSettings;

class ScoreController final : public IScoreController {
public:
    /// Counts the move's points in at each `moveFinished`, until `life` ends or `Destroy`: construct it before the
    /// listeners that read Score or LastCombo there.
    ScoreController(LifetimeRef life, const GameSettings& settings, Event<>& moveFinished);

    Event<int>& OnPointsChanged() override { return onPointsChanged_; }

    int Score() const override { return score_; }
    // With 300 points counted and 50 still buffered, Score gives 300 and RealScore gives 350.
    int RealScore() const override { return score_ + pointsBuffer_; }
    const std::map<ScoreType, int>& CollectedScore() const override { return collectedScore_; }
    int LastCombo() const override { return lastCombo_; }
    const CarMultiplyBuffer& MatchCar() const override { return matchCar_; }
    const CarRunBuffer& RunCar() const override { return runCar_; }
    int GetPoints(ScoreType type) const override;

    void Refresh() override;
    void Add(ScoreType type) override { AddScores(type, GetPoints(type)); }
    void AddCarMatch(int matchCount) override { AddScores(ScoreType::CAR, matchCar_.GetNext(matchCount)); }
    void AddCarEscape() override { AddScores(ScoreType::RUN_CAR, runCar_.GetNext()); }
    // One call to AddScores for the whole batch: 3 of a type worth 10 go in as 30.
    void AddMultiple(ScoreType type, int count) override { AddScores(type, count * GetPoints(type)); }
    void Destroy() override { lifetime_.End(); }

private:
    void AddScores(ScoreType type, int points);

    CarMultiplyBuffer matchCar_;
    CarRunBuffer runCar_;
    std::map<ScoreType, int> typesToPoints_;
    std::map<ScoreType, int> collectedScore_;
    int score_ = 0;
    int pointsBuffer_ = 0;
    int lastCombo_ = 0;
    Event<int> onPointsChanged_;
    // Declared last, so it is destroyed first, while the event and the totals still exist.
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
