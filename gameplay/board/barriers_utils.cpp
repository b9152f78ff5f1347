#include "gameplay/board/barriers_utils.h"

#include <stdexcept>

#include "gameplay/level/direction.h"

namespace Jastrel::Gameplay {

Point BarriersUtils::GetNeighbourPositionByDirection(Point position, Direction direction) {
    const auto step = DirectionUtils::Step(direction);
    if (!step) {
        throw std::invalid_argument("Closest position: " + position.ToString());
    }
    return position + *step;
}

std::string BarriersUtils::GetClipName(Direction direction) {
    const std::string clip = BASE_HIDE_BARRIER_NAME;
    switch (direction) {
        case Direction::LEFT: return clip + DIRECTION_SUFFIX_LEFT;
        case Direction::DOWN: return clip + DIRECTION_SUFFIX_DOWN;
        case Direction::RIGHT: return clip + DIRECTION_SUFFIX_RIGHT;
        default: return clip + DIRECTION_SUFFIX_UP;
    }
}

}  // namespace Jastrel::Gameplay
