#pragma once

namespace Jastrel::Gameplay {

class FieldModel;
class IPlayedLevel;

namespace CreateFieldHelper {

/// Whether the level's intro makes this field's view: true for vehicles, wagons and cones. Other blockers and the goals
/// that stand still get theirs with the board.
bool ShouldCreateField(const FieldModel& field, const IPlayedLevel& level);

}  // namespace CreateFieldHelper

}  // namespace Jastrel::Gameplay
