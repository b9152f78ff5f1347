/*
 * Turns each run of matched cars into hits on the goal fields beside them. Init subscribes to the
 * match event; for each run, CarsMatched looks up the neighbouring fields of the goal, Hits
 * decides whether a car counts, and Modify takes the hit point. When the last point is gone,
 * Escaped lets the derived class score or remove the field. The progress is only read here, to end
 * the subscription once the goal is complete.
 */
#include "gameplay/targets/hit_target_strategies.h"

#include <utility>

#include "gameplay/board/i_board_view_base.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/score/i_score_controller.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

HitTargetStrategy::HitTargetStrategy(const TargetStrategySetup& setup)
    : AbstractTargetStrategy(setup), listening_(Life()) {}

void HitTargetStrategy::Init() {
    controller_.MatchController().OnCarsMatched().Subscribe(listening_,
                                                            [this](const auto& cars) { CarsMatched(cars); });
}

// Bypasses Hits and the countdown: the target is cleared in one step, then goes through Escaped
// like one that lost its last point to a run.
void HitTargetStrategy::Escape(TileModel& tile) {
    FieldModel& target = *tile.Model();
    target.ClearTarget();
    target.Hit(0, HitType::Boost);
    Escaped(target);
}

bool HitTargetStrategy::Hits(const FieldModel& /*car*/, const FieldModel& /*target*/, bool alreadyHit) const {
    return !alreadyHit;
}

void HitTargetStrategy::StopListeningIfComplete() {
    if (IsComplete()) {
        listening_.End();
    }
}

void HitTargetStrategy::CarsMatched(const std::vector<FieldModel*>& cars) {
    const auto isTarget = [this](const FieldModel& field) {
        return field.HasType(FieldType::Target) && field.Id() == TargetId();
    };
    // The list covers a single run, so a field hit by this run can be hit again by the next.
    hitByRun_.clear();
    for (const FieldModel* car : cars) {
        for (FieldModel* target : controller_.FinderModule().FindNeighbours(car->Position(), isTarget)) {
            if (Hits(*car, *target, List::Contains(hitByRun_, target))) {
                hitByRun_.push_back(target);
                Modify(*target);
            }
        }
    }
}

void HitTargetStrategy::Modify(FieldModel& target) {
    // A field already at zero is passed over, so Escaped follows only the hit that takes the count
    // from 1 to 0.
    if (target.HitPoints() == 0) {
        return;
    }
    target.ChangeTarget(-1);
    target.Hit(0, HitType::Common);
    if (target.HitPoints() == 0) {
        Escaped(target);
    }
}

BollardTargetStrategy::BollardTargetStrategy(const TargetStrategySetup& setup, IBoardViewBase& view,
                                             ScoreType scoreType, float scoreDelay)
    : HitTargetStrategy(setup), view_(view), scoreType_(scoreType), scoreDelay_(scoreDelay) {}

bool BollardTargetStrategy::CanRun() {
    // Reading the flag clears it, so two removals between two questions still give a single true.
    return std::exchange(wasRemoved_, false);
}

void BollardTargetStrategy::Escaped(FieldModel& target) {
    controller_.ScoreController().Add(scoreType_);
    ShowScores(target);
    wasRemoved_ = true;
    StopListeningIfComplete();
}

void BollardTargetStrategy::ShowScores(const FieldModel& target) {
    const int points = controller_.ScoreController().GetPoints(scoreType_);
    if (scoreDelay_ > 0) {
        view_.ShowScoreFxDelayed(points, GamePlayCarColorTypes::kTarget, target.Position(), scoreDelay_);
    } else {
        view_.ShowScoreFx(points, GamePlayCarColorTypes::kTarget, target.Position());
    }
}

// A target without a colour takes one hit per run from cars of any colour.
bool ColorTargetStrategy::Hits(const FieldModel& car, const FieldModel& target, bool alreadyHit) const {
    // For equal colours alreadyHit is not looked at: a red target with 3 points beside two red
    // cars of one run drops to 1, while a blue car leaves it as it is.
    return target.Color() == car.Color() || (target.Color() == FieldColor::None && !alreadyHit);
}

void ColorTargetStrategy::Escaped(FieldModel& target) {
    IScoreController& score = controller_.ScoreController();
    score.Add(ScoreType::COLOR_TARGET);
    view_.ShowScoreFx(score.GetPoints(ScoreType::COLOR_TARGET), GamePlayCarColorTypes::kTarget, target.Position());
    // Comes after the score text, which still reads the field's position.
    controller_.DestroyField(target);
    StopListeningIfComplete();
}

}  // namespace Jastrel::Gameplay
