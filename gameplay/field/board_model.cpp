/*
 * Builds the grid of tiles from level data and keeps the list of fields standing on it. The
 * constructor validates each cell before making its tile and then fills the gaps, so every
 * position inside the dimensions has a tile. The tiles are owned here, while the fields are plain
 * pointers that others add and remove. Destroy walks both, and the field list is locked meanwhile.
 */
#include "gameplay/field/board_model.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "gameplay/level/board_data.h"

namespace Jastrel::Gameplay {
namespace {

// Levels are downloaded, and these values go on to index tables and to bound loops.
void CheckValues(const FieldData& data) {
    constexpr int kMaxBlock = 999;
    const Point cell = data.Position();
    // Compares with the zero of the value's own type, so the same check serves enums and ints. For
    // an enum, `last` must be its highest enumerator: one added after it would be rejected.
    const auto check = [cell](const char* key, auto value, decltype(value) last) {
        if (value < decltype(value){} || value > last) {
            throw std::invalid_argument(fmt::format("Cell {}_{}: \"{}\" is {}, but goes from 0 to {}", cell.x, cell.y,
                                                    key, static_cast<int>(value), static_cast<int>(last)));
        }
    };
    const FieldObjectData& object = data.objectData;
    check("type", data.type, FieldType::Collectable);
    check("arrow", data.arrow, Direction::UP);
    check("sign", data.sign, Direction::UP);
    check("stop", data.stop, StopState::TarAttacher);
    check("direction", object.direction, Direction::UP);
    check("color", object.color, FieldColor::Yellow);
    check("tarpaulin", object.tarpaulin, FieldColor::Yellow);
    check("pole", object.pole, PoleState::kTrafficLightOff);
    check("block", object.block, kMaxBlock);
    if (data.IsBarrierBase() && object.direction == Direction::NONE) {
        throw std::invalid_argument(fmt::format("Cell {}_{}: a barrier's base needs a direction", cell.x, cell.y));
    }
}

// The size is the highest coordinate plus one on each axis: cells 0_0 and 3_1 give 4 by 2. No
// cells give 0 by 0.
Point Measure(const std::vector<FieldData>& cells) {
    Point dimension{0, 0};
    for (const FieldData& data : cells) {
        const Point cell = data.Position();
        if (std::min(cell.x, cell.y) < 0 || std::max(cell.x, cell.y) >= BoardModel::kMaxSide) {
            throw std::invalid_argument(
                fmt::format("Cell {}_{}: coordinates go from 0 to {}", cell.x, cell.y, BoardModel::kMaxSide - 1));
        }
        dimension = {std::max(dimension.x, cell.x + 1), std::max(dimension.y, cell.y + 1)};
    }
    return dimension;
}

}  // namespace

// Measure runs first and rejects coordinates out of range, so the grid size is bounded and IndexOf
// stays within it for each listed cell.
BoardModel::BoardModel(const BoardData& contents)
    : dimension_(Measure(contents.fields)), tiles_(static_cast<size_t>(dimension_.x * dimension_.y)) {
    for (const FieldData& data : contents.fields) {
        CheckValues(data);
        auto& tile = tiles_[IndexOf(data.Position())];
        if (tile) {
            const Point cell = data.Position();
            throw std::invalid_argument(fmt::format("Cell {}_{}: it is listed twice", cell.x, cell.y));
        }
        tile = std::make_unique<TileModel>(data);
    }
    // Positions the level leaves out get a tile built from the position alone. Destroy relies on
    // this, as it calls each tile without a null check.
    for (int x = 0; x < dimension_.x; ++x) {
        for (int y = 0; y < dimension_.y; ++y) {
            if (auto& tile = tiles_[IndexOf({x, y})]; !tile) {
                tile = std::make_unique<TileModel>(Point{x, y});
            }
        }
    }
}

void BoardModel::AddField(FieldModel& field) {
    RequireNotDestroying();
    fields_.push_back(&field);
}

// A field that is not on the list is ignored. Erasing keeps the order of the rest, which snapshots
// record.
void BoardModel::RemoveField(FieldModel& field) {
    RequireNotDestroying();
    if (const auto found = std::find(fields_.begin(), fields_.end(), &field); found != fields_.end()) {
        fields_.erase(found);
    }
}

void BoardModel::Destroy() {
    for (const auto& tile : tiles_) {
        tile->Destroy();
    }
    // A field's Destroy may call back into the board. Adding or removing then would invalidate the
    // loop's iterators, so the flag makes both throw until the loop is done, and the list is
    // emptied in one go afterwards.
    destroying_ = true;
    for (FieldModel* field : fields_) {
        field->Destroy();
    }
    destroying_ = false;
    fields_.clear();
}

void BoardModel::RequireNotDestroying() const {
    if (destroying_) {
        throw std::logic_error("The fields of a board cannot change while it is being destroyed");
    }
}

}  // namespace Jastrel::Gameplay
