#pragma once

#include <string_view>

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Vantor {

class BoardView;

namespace TrailAnimator {

/// A streak in the colours of the car whose template is `carAsset`. It arrives in `Durations::kCarFlyIn`, fades, and
/// goes by itself. The task completes as it arrives.
Task<> Animate(BoardView& view, std::string_view carAsset, Vec2 scale, Vec2 start, Vec2 end);

}  // namespace TrailAnimator

}  // namespace Vantor
