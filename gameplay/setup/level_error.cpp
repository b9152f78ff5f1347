/*
 * Builds the whole message in the constructor, so the error stays readable after the board and the
 * problem text are gone.
 */
#include "gameplay/setup/level_error.h"

#include <fmt/format.h>

#include "gameplay/level/board.h"

namespace Jastrel::Gameplay {

// A position of 0 counts as unset, and the id is shown instead.
LevelError::LevelError(const Board& level, std::string_view problem)
    : std::runtime_error(fmt::format("Level {}{}: {}", level.position != 0 ? level.position : level.id,
                                     level.name ? fmt::format(" \"{}\"", *level.name) : "", problem)) {}

}  // namespace Jastrel::Gameplay
