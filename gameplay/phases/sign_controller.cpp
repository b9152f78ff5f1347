#include "gameplay/phases/sign_controller.h"

#include <algorithm>

#include "gameplay/field/board_model.h"
#include "gameplay/level/targets_info.h"
#include "gameplay/phases/i_move_strategy.h"
#include "gameplay/phases/move_order.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {

SignHelper::SignHelper(const BoardModel& model) : model_(model) {
    for (const auto& tile : model.GameTiles()) {
        if (tile->Sign() != Direction::NONE) {
            signModels_.at(static_cast<std::size_t>(tile->Sign())).push_back(tile.get());
            signs_.push_back(tile.get());
        }
    }
}

Direction SignHelper::GetDirection(Point position) const {
    const TileModel* tile = model_.GetTile(position);
    return tile ? tile->Sign() : Direction::NONE;
}

const std::vector<TileModel*>& SignHelper::GetTilesByDirection(Direction direction) const {
    return signModels_.at(static_cast<std::size_t>(direction));
}

SignController::SignController(BoardControllerBase& controller, std::unique_ptr<SignHelper> helper)
    : controller_(controller), helper_(std::move(helper)), run_(controller.Life()) {}

bool SignController::Check() {
    const auto& signs = helper_->Signs();
    return std::any_of(signs.begin(), signs.end(), [this](const TileModel* sign) { return CanGo(*sign); });
}

void SignController::Move() {
    run_.Renew();
    controller_.Locker().OnUnlocked(run_, [this] {
        // A release arrives a frame late. If the lock has been raised since, the next release will come too.
        if (controller_.Locker().IsUnlocked()) {
            MoveOneByOne();
        }
    });
    inProgress_ = true;
    MoveOneByOne();
}

void SignController::MoveOneByOne() {
    for (int tries = 0; tries < MoveDirection::kDirectionCount; ++tries) {
        if (MoveNextGroup()) {
            return;
        }
    }
    EndRun();
}

bool SignController::MoveNextGroup() {
    group_.clear();
    for (const TileModel* sign : helper_->GetTilesByDirection(MoveOrder::kOrder[direction_])) {
        if (CanGo(*sign)) {
            group_.push_back(sign->Model());
        }
    }
    direction_ = (direction_ + 1) % MoveOrder::kOrder.size();

    // The sort takes the advanced index as its direction. So the DOWN and UP groups move front first, and the LEFT and
    // RIGHT groups rearmost first.
    MoveOrder::Sort(group_, static_cast<Direction>(direction_));
    for (FieldModel* vehicle : group_) {
        // A vehicle that the level put on its sign may face another way, and find its cell taken by an earlier one.
        if (CanGo(*controller_.GetTile(vehicle))) {
            controller_.CarMoveStrategy().Move(*vehicle);
        }
    }
    return !group_.empty();
}

void SignController::EndRun() {
    run_.End();
    inProgress_ = false;

    // Nothing holds the lock now, so it takes a pulse to bring the move loop back.
    controller_.Locker().Increase("SignController:MoveOneByOne");
    controller_.Locker().Decrease("SignController:MoveOneByOne");
}

bool SignController::CanGo(const TileModel& sign) const {
    const FieldModel* field = sign.Model();
    if (!field || !field->HasNoStatuses() || !IsVehicle(*field)) {
        return false;
    }
    const Point ahead = FinderHelper::GetNextPosition(sign.Position(), field->Direction());
    return controller_.IsTileEmpty(ahead) || controller_.BoundsModule().IsOutOfBounds(ahead);
}

bool SignController::IsVehicle(const FieldModel& field) const {
    switch (field.FieldType()) {
        case FieldType::Car:
        case FieldType::Runner:
        case FieldType::Plow: return true;
        case FieldType::Target:
            return controller_.Settings().targets.IsIdOfType(field.Id(), TargetsInfo::kForwardMovableVehicles);
        default: return false;
    }
}

}  // namespace Jastrel::Gameplay
