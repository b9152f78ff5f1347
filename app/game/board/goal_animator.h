#pragma once

#include <map>

#include "app/assets/contracts/i_animation_builder.h"
#include "app/common/contracts/primitives.h"
#include "gameplay/level/enums.h"
#include "gameplay/score/i_score_controller.h"

namespace Vantor {

class BoardView;

/// Shows a goal being met: the ground that changes, the icon that flies to its counter, the aircraft that lands.
class GoalAnimator {
public:
    explicit GoalAnimator(BoardView& view) : view_(view) {}

    void ShowGroundChange(Point cell, int targetId) const;
    /// The icon arrives as the rules count it: both take their time from `Durations::kGoalFlight`.
    void ShowFlight(Point cell, int targetId);
    /// The aircraft stays where it has landed.
    void ShowLanding(TargetType aircraft, Point cell, float seconds) const;

private:
    Vec2 CounterOf(int targetId);
    /// Null for a goal that is not a kind of ground.
    AnimationBuilderPtr GroundEffect(TargetType type) const;
    void ShowArrival(TargetType type, Vec2 counter) const;
    Vec2 LandingPoint(TargetType aircraft, Point cell) const;
    void ShowPoints(ScoreType type, Vec2 position, float delay) const;

    BoardView& view_;
    /// Where each goal's counter stood at its first flight.
    std::map<int, Vec2> targetPositions_;
};

}  // namespace Vantor
