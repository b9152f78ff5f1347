/*
 * Implements the cell's accessors. The position is held twice, as text and as a parsed point, and
 * both setters update the two together. Unreadable text is therefore kept: it can still be stored,
 * and `Position` quotes it when it throws.
 */
#include "gameplay/level/field_data.h"

#include <fmt/format.h>

#include "shared/list.h"
#include "shared/text.h"

namespace Jastrel::Gameplay {

Point FieldData::Position() const {
    if (position_) return *position_;
    throw std::runtime_error(fmt::format("Cell \"{}\" has no readable position", positionText_.value_or("")));
}

void FieldData::SetPosition(Point position) {
    position_ = position;
    positionText_ = fmt::format("{}_{}", position.x, position.y);
}

void FieldData::SetPositionString(std::string text) {
    const auto parts = Split(text, '_');
    const auto x = ParseInt(parts[0]);
    // "3_5" gives the point (3, 5), while "3" has no second part and leaves the point empty.
    const auto y = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    position_ = x && y ? std::optional(Point{*x, *y}) : std::nullopt;
    // The move comes last because the parsing above still needs the text.
    positionText_ = std::move(text);
}

bool FieldData::HasStatus(CarStateTypes state) const {
    // Statuses are stored as names, so the state is turned into its name before the search.
    return !objectData.status.empty() && List::Contains(objectData.status, EnumName(state));
}

void FieldData::SetSeed(int objectId, std::string carAsset, Direction direction) {
    seedObjectId = objectId;
    seedAsset = std::move(carAsset);
    seedDirection = direction;
}

// Changes only these three values: colour, direction and statuses stay, also when `ClearTarget`
// calls this with zeros.
void FieldData::SetTarget(int objectId, int target, FieldType objectType) {
    objectData.objectId = objectId;
    objectData.target = target;
    type = objectType;
}

std::string FieldData::ToString() const {
    return fmt::format(
        "| (position:{} - ObjectId:{} - Target:{} - TileObjectId:{} - TileTarget:{} - Type:{} - Direction:{} - "
        "RunwayDirection:{} - Arrow:{} - Obstacle:{} - Block:{} - Stake:{} - Color:{} - barrier:{}) |",
        positionText_.value_or(""), objectData.objectId, objectData.target, tileData.objectId, tileData.target,
        EnumName(type), static_cast<int>(objectData.direction), static_cast<int>(tileData.runwayDirection),
        static_cast<int>(arrow), objectData.obstacle, objectData.block, objectData.stake, EnumName(objectData.color),
        objectData.barrier);
}

}  // namespace Jastrel::Gameplay
