/*
 * Each kind of stop listens to the board's moves and acts on a field that ends its move on one of
 * its cells. The base class filters by position, and the subclass decides which fields are
 * affected and what state they take. Destroy ends the listening.
 */
#include "gameplay/behaviours/stop_behaviours.h"

#include <utility>

#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/field/field_creator_utils.h"
#include "gameplay/rules/board_controller_base.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {

StopBehaviour::StopBehaviour(std::vector<Point> stops, BoardControllerBase& board)
    : board_(board), stops_(std::move(stops)), listening_(board.Life()) {}

void StopBehaviour::Init() {
    board_.OnFieldMoved().Subscribe(listening_, [this](FieldModel& field) {
        if (List::Contains(stops_, field.Position())) {
            Stopped(field);
        }
    });
}

void StopSleepBehaviour::Stopped(FieldModel& field) {
    if (!field.HasType(FieldType::Car) && !FieldCreatorUtils::IsAmbulanceMovement(field, board_.Settings().targets)) {
        return;
    }
    // Looked up late, because it is attached after the stops.
    if (sleepBehaviour_ == nullptr) {
        sleepBehaviour_ = board_.BehaviourController().Level().sleep;
    }
    field.AddState(CarStateTypes::SLEEP);
    sleepBehaviour_->Add(field);
}

void StopBlockBehaviour::Stopped(FieldModel& field) {
    if (field.HasType(FieldType::Car)) {
        field.AddState(CarStateTypes::BLOCKED);
    }
}

void StopTarBehaviour::Stopped(FieldModel& field) {
    // This returns before the stop is used up, so it stays for the next car.
    if (!field.HasType(FieldType::Car) || field.IsTowTruck()) {
        return;
    }
    field.AddState(CarStateTypes::TARRED);
    board_.GetTile(field.Position())->SetStop(StopState::None);
    std::erase(stops_, field.Position());
    // The last stop is spent, so the behaviour ends its own listening from inside the move event.
    if (stops_.empty()) {
        Destroy();
    }
}

}  // namespace Jastrel::Gameplay
