/*
 * Splits the score table into run, escape and fixed points, and gathers a move's points in
 * pointsBuffer_ until moveFinished commits them through Refresh.
 */
#include "gameplay/score/score_controller.h"

#include <utility>

#include "gameplay/level/game_settings.h"

namespace Jastrel::Gameplay {
namespace {

PointsByCount RowsOfType(const GameSettings& settings, ScoreType type) {
    PointsByCount table;
    for (const auto& row : settings.scores) {
        if (row.type == type) {
            // A later row with the same count replaces the earlier one.
            table[row.count] = row.points;
        }
    }
    return table;
}

}  // namespace

ScoreController::ScoreController(LifetimeRef life, const GameSettings& settings, Event<>& moveFinished)
    : matchCar_(RowsOfType(settings, ScoreType::CAR)),
      runCar_(RowsOfType(settings, ScoreType::RUN_CAR)),
      lifetime_(life) {
    for (const auto& row : settings.scores) {
        if (row.type != ScoreType::CAR && row.type != ScoreType::RUN_CAR) {
            // The row's count is ignored here.
            typesToPoints_[row.type] = row.points;
        }
    }
    moveFinished.Subscribe(lifetime_, [this] { Refresh(); });
}

int ScoreController::GetPoints(ScoreType type) const {
    const auto row = typesToPoints_.find(type);
    return row == typesToPoints_.end() ? 0 : row->second;
}

void ScoreController::Refresh() {
    // Empties the buffer as it is added, so a second Refresh adds nothing, though it sets
    // lastCombo_ to 0.
    score_ += std::exchange(pointsBuffer_, 0);
    lastCombo_ = matchCar_.GetCombo();
    runCar_.Reset();
}

void ScoreController::AddScores(ScoreType type, int points) {
    // A new kind starts from 0.
    collectedScore_[type] += points;
    pointsBuffer_ += points;
    onPointsChanged_.Invoke(RealScore());
}

}  // namespace Jastrel::Gameplay
