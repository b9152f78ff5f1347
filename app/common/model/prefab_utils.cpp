/*
 * Chooses the name of a barrier template by direction, with one set of names for the editor and
 * another for play.
 */
#include "app/common/model/prefab_utils.h"

namespace Vantor {

std::string PrefabUtils::GetBaseBarrierByDirection(Direction direction, bool isEditor) {
    switch (direction) {
        case Direction::UP: return isEditor ? "VerticalBarrierUp" : "Barrier/BarrierUp";
        case Direction::DOWN: return isEditor ? "VerticalBarrierDown" : "Barrier/BarrierDown";
        case Direction::RIGHT: return isEditor ? "HorizontalBarrierBase" : "Barrier/BarrierRight";
        // Any direction besides up, down and right counts as left. In the editor, left and right
        // share one template.
        default: return isEditor ? "HorizontalBarrierBase" : "Barrier/BarrierLeft";
    }
}

std::string PrefabUtils::GetBarrierByDirection(Direction direction) {
    return direction == Direction::UP || direction == Direction::DOWN ? "VerticalBarrier" : "HorizontalBarrier";
}

}  // namespace Vantor
