/*
 * Resolves a blocker's name on each call, so a bad name surfaces here, not when the row is read.
 */
#include "gameplay/level/content_rows.h"

#include <fmt/format.h>

namespace Jastrel::Gameplay {

Blockers Blocker::Type() const {
    if (const auto type = ParseEnum<Blockers>(name, LetterCase::Ignored)) return *type;
    throw std::runtime_error(fmt::format("Blocker {} has the unknown name \"{}\"", id, name));
}

}  // namespace Jastrel::Gameplay
