/*
 * Matches switch the antennas or traffic lights beside them, and once a whole set reaches its goal
 * it leaves the board. Both behaviours take the same path: find the neighbours, change them, play
 * one sound, then let a PoleGroup decide. The group holds the board's lock until its delayed
 * removal has run.
 */
#include "gameplay/behaviours/pole_behaviours.h"

#include <functional>
#include <utility>

#include "gameplay/board/i_delay_service.h"
#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/rules/board_controller_base.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

PoleGroup::PoleGroup(FieldList poles, bool (FieldModel::*unsolved)() const, std::string_view lockLabel)
    : poles_(std::move(poles)), unsolved_(unsolved), lockLabel_(lockLabel) {}

bool PoleGroup::IsSolved() const {
    return !List::Any(poles_, std::mem_fn(unsolved_));
}

void PoleGroup::RemoveIfSolved(BoardControllerBase& board, IBehaviour& owner) {
    if (alreadyDestroyed_ || !IsSolved()) {
        return;
    }
    // Set before the delay starts: another match within those 0.75 seconds would otherwise raise
    // the lock again and hit the poles twice.
    alreadyDestroyed_ = true;
    board.Locker().Increase(lockLabel_);
    const auto remove = [this, &board, &owner] {
        for (FieldModel* pole : poles_) {
            board.HitField(*pole, 0, HitType::Common);
        }
        // The lock goes last, because its release can set the board moving, and by then the poles
        // have been hit and the owner destroyed.
        owner.Destroy();
        board.Locker().Decrease(lockLabel_);
    };
    board.DelayService().Delay(board.Life(), remove, kRemovalDelay);
}

PoleBehaviour::PoleBehaviour(FieldList antennas, BoardControllerBase& board)
    : MatchBehaviour(board), antennas_(std::move(antennas), &FieldModel::IsEnabledAntenna, "pole:finishAnimation") {}

void PoleBehaviour::CarsMatched(const FieldList& cars) {
    SwitchOff(board_.FinderModule().FindNeighbours(cars, std::mem_fn(&FieldModel::IsEnabledAntenna)));
}

void PoleBehaviour::SwitchOff(const FieldList& antennas) {
    for (FieldModel* antenna : antennas) {
        antenna->TurnAntennaOff();
    }
    board_.SoundEvents().PlayTrafficLightToggleSound();
    antennas_.RemoveIfSolved(board_, *this);
}

ChangeablePoleBehaviour::ChangeablePoleBehaviour(FieldList allTrafficLights, BoardControllerBase& board)
    : MatchBehaviour(board),
      allTrafficLights_(std::move(allTrafficLights), &FieldModel::IsDisabledTrafficLight, "chPole:finishAnimation") {}

void ChangeablePoleBehaviour::CarsMatched(const FieldList& cars) {
    Toggle(board_.FinderModule().FindNeighbours(cars, std::mem_fn(&FieldModel::IsTrafficLight)));
}

void ChangeablePoleBehaviour::Toggle(const FieldList& lights) {
    for (FieldModel* light : lights) {
        // A match can undo progress: beside one light that is off and one that is on, it swaps the
        // two, and the group stays unsolved.
        if (light->IsDisabledTrafficLight()) {
            light->TurnTrafficLightOn();
        } else {
            light->TurnTrafficLightOff();
        }
    }
    board_.SoundEvents().PlayConnectedTrafficLightToggleSound();
    allTrafficLights_.RemoveIfSolved(board_, *this);
}

}  // namespace Jastrel::Gameplay
