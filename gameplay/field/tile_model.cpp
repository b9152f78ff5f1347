/*
 * Fills a board cell from level data, or as a blocked cell from a position alone, then changes its
 * goal value or resets it. Only SetTarget raises the event; Destroy writes the members directly.
 */
#include "gameplay/field/tile_model.h"

#include <utility>

#include <fmt/format.h>

#include "gameplay/level/field_data.h"

namespace Jastrel::Gameplay {

TileModel::TileModel(Point position) : position_(position), blocked_(true) {}

TileModel::TileModel(const FieldData& data)
    : position_(data.Position()),
      accessible_(data.accessible),
      barrier_(data.objectData.barrier),
      id_(data.tileData.objectId),
      target_(data.tileData.target),
      obstacle_(data.objectData.obstacle),
      stop_(data.stop),
      arrow_(data.arrow),
      sign_(data.sign),
      direction_(data.objectData.direction),
      runwayDirection_(data.tileData.runwayDirection) {}

void TileModel::SetTarget(int id, int target) {
    id_ = id;
    // The new value is stored before the event goes out, so a handler reading Target() already
    // sees it.
    const int previous = std::exchange(target_, target);
    targetChanged_.Invoke(id, previous, target);
}

void TileModel::Destroy() {
    // Position, accessibility and direction_ keep their values; IsEmpty() is true afterwards.
    model_ = nullptr;
    blocked_ = false;
    barrier_ = id_ = target_ = obstacle_ = 0;
    stop_ = {};
    arrow_ = sign_ = runwayDirection_ = Direction::NONE;
}

std::string TileModel::ToString() const {
    return fmt::format("Position:({}, {}), Id:{}, Target:{}", position_.x, position_.y, id_, target_);
}

}  // namespace Jastrel::Gameplay
