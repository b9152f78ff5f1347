#pragma once

#include <string>
#include <string_view>

#include "gameplay/board/i_gameplay_content_settings.h"
#include "gameplay/level/field_data.h"

namespace Jastrel::Gameplay {

/// One cell, such as "R>+sleep+snow". It gets no position, and a barrier not yet its length or its arm's direction.
FieldData ParseCell(std::string_view text, const IGameplayContentSettings& tables);
std::string DrawCell(const FieldData& cell, const IGameplayContentSettings& tables);

/// Throws when the table has no goal of that kind.
int GoalIdOf(TargetType type, const IGameplayContentSettings& tables);
/// `Unsupported` for an id that the table lacks.
TargetType GoalTypeOf(int id, const IGameplayContentSettings& tables);

}  // namespace Jastrel::Gameplay
