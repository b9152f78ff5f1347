/*
 * Two goals that change the board's tiles in answer to matches. Both subscribe in `Init` through
 * `listening_` and end that lifetime in `Destroy`. Snow acts on each match at once and clears the
 * marked tiles under its cars. Grass first gathers the runs of a match step and, once the step has
 * finished, marks the tiles of every run that touches grass, so that one run can pass it on to
 * another.
 */
#include "gameplay/targets/tile_target_strategies.h"

#include <utility>

#include "gameplay/rules/board_controller_base.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/targets/i_fly_animation_controller.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

SnowTargetStrategy::SnowTargetStrategy(const TargetStrategySetup& setup, std::unique_ptr<ITileTargetStrategyView> view)
    : AbstractTargetStrategy(setup), view_(std::move(view)), listening_(Life()) {}

void SnowTargetStrategy::Init() {
    controller_.MatchController().OnCarsMatched().Subscribe(listening_,
                                                            [this](const auto& cars) { CarsMatched(cars); });
}

void SnowTargetStrategy::Destroy() {
    listening_.End();
    view_->Destroy();
}

void SnowTargetStrategy::Escape(TileModel& tile) {
    controller_.ScoreController().Add(ScoreType::SNOW);
    tile.ClearTarget();
    view_->TargetMet(tile);
    controller_.FlyAnimationController().AnimateTarget(tile.Position(), TargetId());
}

void SnowTargetStrategy::CarsMatched(const std::vector<FieldModel*>& cars) {
    for (const FieldModel* car : cars) {
        if (TileModel* tile = controller_.GetTile(car->Position()); IsMarked(tile)) {
            Escape(*tile);
        }
    }
    // Once the goal is met, ending the lifetime drops the subscription, so later matches no longer
    // reach this strategy.
    if (IsComplete()) {
        listening_.End();
    }
}

GrassTargetStrategy::GrassTargetStrategy(const TargetStrategySetup& setup,
                                         std::unique_ptr<ITileTargetStrategyView> view)
    : AbstractTargetStrategy(setup), view_(std::move(view)), listening_(Life()) {
    // Grass already on the board counts as progress: with five marked tiles at the start, progress
    // begins at 5.
    const auto grass = controller_.FinderModule().FindTiles([this](const TileModel& tile) { return IsMarked(&tile); });
    SetProgress(static_cast<int>(grass.size()));
}

void GrassTargetStrategy::Init() {
    MatchController& matches = controller_.MatchController();
    // The list of cars is copied, but the cars are only pointed to, so they must stay alive until
    // the step finishes.
    matches.OnCarsMatched().Subscribe(listening_, [this](const auto& cars) { matchStorage_.push_back(cars); });
    matches.OnCarMatchFinished().Subscribe(listening_, [this] { OnCarMatchFinished(); });
}

void GrassTargetStrategy::Destroy() {
    listening_.End();
    view_->Destroy();
}

void GrassTargetStrategy::OnCarMatchFinished() {
    // New grass under one run may touch a run that crosses it, so go round until nothing spreads.
    while (CheckMatchers()) {
    }
    matchStorage_.clear();
}

bool GrassTargetStrategy::CheckMatchers() {
    bool spread = false;
    // Walking backwards keeps the loop valid while it erases. With runs A, B and C, erasing B
    // returns the place of C, and the next decrement lands on A.
    for (auto run = matchStorage_.end(); run != matchStorage_.begin();) {
        --run;
        if (List::Any(*run, [this](const FieldModel* car) { return IsGrassOnField(car); })) {
            for (const FieldModel* car : *run) {
                SpawnGrass(car);
            }
            run = matchStorage_.erase(run);
            spread = true;
        }
    }
    return spread;
}

bool GrassTargetStrategy::IsGrassOnField(const FieldModel* car) const {
    return IsMarked(controller_.GetTile(car->Position()));
}

void GrassTargetStrategy::SpawnGrass(const FieldModel* car) {
    // A cell that already has grass, such as the one where two runs cross, must not score or
    // animate again.
    if (IsGrassOnField(car)) {
        return;
    }
    TileModel& tile = *controller_.GetTile(car->Position());
    controller_.ScoreController().Add(ScoreType::GRASS);
    tile.SetTarget(TargetId(), 1);
    view_->TargetMet(tile);
    controller_.FlyAnimationController().AnimateTarget(tile.Position(), TargetId());
}

}  // namespace Jastrel::Gameplay
