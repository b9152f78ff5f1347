/*
 * Finds runs of cars, pays out for them and hits their cars, then repeats while the board keeps
 * changing. FindMatches scores and announces, and Run applies its list. If that woke a sleeper or
 * destroyed a tarpaulin, Run takes the lock once and sets delayTime_; Update counts it down and
 * NextUpdate searches again, releasing the lock when a round changes neither. Init must run first,
 * or both behaviours stay null and no such round ever starts.
 */
#include "gameplay/rules/match_controller.h"

#include <algorithm>

#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/behaviours/tarpaulin_behaviour.h"
#include "gameplay/board/i_board_view_base.h"
#include "gameplay/board/i_delay_service.h"
#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/field/gameplay_car_config.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"

namespace Jastrel::Gameplay {

MatchController::MatchController(BoardControllerBase& board, IBoardViewBase& view, IScoreController& score,
                                 BehaviourController& behaviours, IGameplaySoundEvents& sounds)
    : board_(board), view_(view), score_(score), behaviours_(behaviours), sounds_(sounds), remover_(score) {}

void MatchController::Init() {
    tarpaulinBehaviour_ = behaviours_.Level().tarpaulins;
    sleepBehaviour_ = behaviours_.Level().sleep;
}

void MatchController::Destroy() {
    onCarsMatched_.Clear();
    onCarMatchFinished_.Clear();
}

bool MatchController::HasMatches() const {
    return !board_.FinderModule().FindMatches().empty();
}

MatchList MatchController::FindMatches() {
    MatchList matches;
    for (const FieldList& run : board_.FinderModule().FindMatches()) {
        const int length = static_cast<int>(run.size());
        Reward(length);
        score_.AddCarMatch(length);
        for (FieldModel* car : run) {
            // A car where two runs cross is listed once and so hit once, with the length of the
            // earlier run: in a run of 3 and then one of 4, it keeps 3. Both runs still score.
            if (std::none_of(matches.begin(), matches.end(), [car](MatchedCar known) { return known.car == car; })) {
                matches.push_back({length, car});
            }
        }
        onCarsMatched_.Invoke(run);
        sounds_.PlayMatchSound(length);
    }
    onCarMatchFinished_.Invoke();
    return matches;
}

void MatchController::Reward(int runLength) {
    // The exact length is tested first, so a run that earns a joker never adds moves as well.
    if (runLength == GameplayCarConfig::kJokerSpawnMatchCount) {
        board_.ColorController().AddBonusCar(BoostType::JOKER, BoostSource::Default);
    } else if (runLength >= GameplayCarConfig::kAdditionalMoveMinMatchCount) {
        board_.MovesLeftController().AddMoves(GameplayCarConfig::kFiveHitBonus, false);
    }
}

bool MatchController::Run(const MatchList& matches) {
    const bool wasFieldHit = Process(matches);
    if (WasSleeperWoken()) {
        // Paired with the single Decrease in NextUpdate, however many rounds follow.
        board_.Locker().Increase("MatchController:Check");
        delayTime_ = GameplayCarConfig::kMatchSleepUpdateDelay;
    } else if (WasTarpaulinDestroyed()) {
        board_.Locker().Increase("MatchController:Check");
        delayTime_ = GameplayCarConfig::kMatchTarpaulinUpdateDelay;
        // Leaves before the ContinueMove step, since the lock taken here is released later by
        // NextUpdate.
        return true;
    } else {
        view_.RefreshScore();
    }
    if (!matches.empty() && !wasFieldHit) {
        board_.DelayService().Delay(board_.Life(), [this] { ContinueMove(); }, GameplayCarConfig::kBlockedEndDuration);
    }
    return !matches.empty();
}

// True when a car was hit.
bool MatchController::Process(const MatchList& matches) {
    const auto hold = board_.Locker().Hold("MatchController:RemovingMatch", "MatchController:RemovingMatchFinished");
    bool wasFieldHit = false;
    for (const auto& [runLength, car] : matches) {
        // One layer kind per match: a car both blocked and tarred has only its block reduced, and
        // the tar waits for a later match.
        if (car->HasState(CarStateTypes::BLOCKED)) {
            remover_.DecreaseBlocked(*car);
        } else if (car->HasState(CarStateTypes::TARRED)) {
            remover_.Remove(*car, CarStateTypes::TARRED);
        } else {
            wasFieldHit = true;
            board_.HitField(*car, runLength, HitType::Common);
        }
    }
    return wasFieldHit;
}

// A match that only took layers off has no animation whose end would resume the move loop.
void MatchController::ContinueMove() {
    // The count ends where it began; the release itself is what matters.
    board_.Locker().Increase("MatchController:ContinueMove");
    board_.Locker().Decrease("MatchController:ContinueMove");
}

bool MatchController::Update(float deltaTime) {
    if (!WasSleeperWoken() && !WasTarpaulinDestroyed()) {
        return false;
    }
    delayTime_ -= deltaTime;
    // The search runs only once the delay is below zero: 0.01 left and a frame of 0.016 give
    // -0.006, so NextUpdate is called.
    return delayTime_ >= 0 || NextUpdate();
}

bool MatchController::NextUpdate() {
    // Both counts are cleared before the search, or the last round's changes would start another
    // round without end.
    if (sleepBehaviour_ != nullptr) {
        sleepBehaviour_->SetSleepRemovedCount(0);
    }
    if (tarpaulinBehaviour_ != nullptr) {
        tarpaulinBehaviour_->SetTarpaulinDestroyed(0);
    }
    // Goes past Run, which would take the lock a second time. An empty list changes nothing, so
    // the rounds end.
    Process(FindMatches());

    if (WasSleeperWoken()) {
        delayTime_ = GameplayCarConfig::kMatchSleepUpdateDelay;
        return true;
    }
    view_.RefreshScore();
    if (WasTarpaulinDestroyed()) {
        delayTime_ = GameplayCarConfig::kMatchTarpaulinUpdateDelay;
        return true;
    }
    board_.Locker().Decrease("MatchController:NextUpdate");
    return false;
}

bool MatchController::WasSleeperWoken() const {
    return sleepBehaviour_ != nullptr && sleepBehaviour_->SleepRemovedCount() > 0;
}

bool MatchController::WasTarpaulinDestroyed() const {
    return tarpaulinBehaviour_ != nullptr && tarpaulinBehaviour_->TarpaulinDestroyed() > 0;
}

}  // namespace Jastrel::Gameplay
