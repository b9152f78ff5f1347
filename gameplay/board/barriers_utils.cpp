/*
 * Turns a barrier's direction into the position of the next cell and the name of its hiding clip.
 */
#include "gameplay/board/barriers_utils.h"

#include <stdexcept>

#include "gameplay/level/direction.h"

namespace Jastrel::Gameplay {

Point BarriersUtils::GetNeighbourPositionByDirection(Point position, Direction direction) {
    const auto step = DirectionUtils::Step(direction);
    // No step means no neighbour, so the position is reported and not returned unchanged.
    if (!step) {
        throw std::invalid_argument("Closest position: " + position.ToString());
    }
    return position + *step;
}

std::string BarriersUtils::GetClipName(Direction direction) {
    // A std::string, because two char arrays cannot be joined with +.
    const std::string clip = kBaseHideBarrierName;
    switch (direction) {
        case Direction::LEFT: return clip + kDirectionSuffixLeft;
        case Direction::DOWN: return clip + kDirectionSuffixDown;
        case Direction::RIGHT: return clip + kDirectionSuffixRight;
        default: return clip + kDirectionSuffixUp;
    }
}

}  // namespace Jastrel::Gameplay
