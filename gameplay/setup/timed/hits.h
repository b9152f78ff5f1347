#pragma once

#include "gameplay/behaviours/i_hit.h"
#include "gameplay/phases/movers/special_move_controller.h"
#include "gameplay/setup/timed/stage.h"

namespace Jastrel::Gameplay {

/// Null for a field that ignores hits.
std::unique_ptr<IHitBase> CreateHitReaction(Stage stage, FieldModel& field);

/// The road rollers' rules, with the hits that they deal.
std::unique_ptr<IMovableStrategy> CreateRollerStrategy(Stage stage);

}  // namespace Jastrel::Gameplay
