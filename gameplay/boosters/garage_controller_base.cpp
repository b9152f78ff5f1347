/*
 * Counts spawns towards a drawn total and grants a booster when that total is reached. A spawn
 * only raises the count; the check waits until the move has finished. Totals and boosters come
 * from two pools in the provider, so each draw moves on what later rounds will get.
 */
#include "gameplay/boosters/garage_controller_base.h"

#include <algorithm>

#include "gameplay/boosters/garage_pool_provider.h"
#include "gameplay/boosters/i_boost_controller.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/targets/i_target_controller.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {
namespace {

bool AllowsGarage(const GameSettings& settings) {
    // One target that asks for an empty board is enough to switch the garage off.
    const auto asksForEmptyBoard = [](const auto& target) { return target.value.type == TargetType::Empty; };
    return settings.garage == FeatureStatus::Active && !List::Any(settings.targets.Ordered(), asksForEmptyBoard);
}

}  // namespace

GarageControllerBase::GarageControllerBase(GaragePoolProvider& provider, BoardControllerBase& controller,
                                           const GameSettings& gameSettings, IBoostController& boostController)
    : provider_(provider), controller_(controller), boostController_(boostController), lifetime_(controller.Life()) {
    // Without these subscriptions spawns and moves change nothing here, though a total is still
    // drawn below.
    if (AllowsGarage(gameSettings) && provider_.CanGrant()) {
        controller_.MoveController().OnMoveFinished().Subscribe(lifetime_, [this] { OnMoveFinished(); });
        controller_.SpawnController().OnBeforeSpawn().Subscribe(
            lifetime_, [this](PlayerInputType, Point) { SetCurrentStep(currentStep_ + 1); });
    }
    totalSteps_ = DrawTotal();
}

void GarageControllerBase::SetCurrentStep(int step) {
    currentStep_ = step;
    onProgressChanged_.Invoke(Progress());
}

float GarageControllerBase::Progress() const {
    // Three steps out of four give 0.75. A total of 0 is reported as no progress, which avoids
    // dividing by it.
    return totalSteps_ == 0 ? 0.0f : static_cast<float>(currentStep_) / static_cast<float>(totalSteps_);
}

void GarageControllerBase::Fill() {
    // Listeners see full progress first. The booster still depends on the same checks as after a
    // move, so a completed target withholds it.
    SetCurrentStep(totalSteps_);
    OnMoveFinished();
}

void GarageControllerBase::RewindToMoveNumber(int n) {
    provider_.Moves().ResetPool();
    provider_.Boosts().ResetPool();
    totalSteps_ = DrawTotal();
    if (totalSteps_ <= 0 || !provider_.CanGrant()) {
        SetCurrentStep(0);
        return;
    }
    // Replays the finished rounds. With totals 5 and 4, move 7 uses up the first round and lands
    // on step 2 of 4. The booster of that round is drawn and discarded, only to bring the pool to
    // the right place.
    while (n >= totalSteps_) {
        n -= std::max(totalSteps_, 0);
        totalSteps_ = DrawTotal();
        provider_.Boosts().Next();
    }
    SetCurrentStep(n);
}

void GarageControllerBase::Dispose() {
    lifetime_.End();
    onBoostAdded_.Clear();
    onProgressChanged_.Clear();
}

int GarageControllerBase::DrawTotal() {
    return provider_.Moves().IsEmpty() ? 0 : provider_.Moves().Next();
}

void GarageControllerBase::OnMoveFinished() {
    if (currentStep_ != totalSteps_ || !provider_.CanGrant() || controller_.TargetController().IsComplete()) {
        return;
    }
    // The new round is set up before the booster is handed over, so whoever reacts to the booster
    // already finds the count at 0.
    totalSteps_ = DrawTotal();
    SetCurrentStep(0);

    const BoostType type = provider_.Boosts().Next();
    boostController_.AddBoost(BoostSource::Garage, type, false);
    onBoostAdded_.Invoke(type);
}

}  // namespace Jastrel::Gameplay
