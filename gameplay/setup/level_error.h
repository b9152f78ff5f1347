#pragma once

#include <stdexcept>
#include <string_view>

namespace Jastrel::Gameplay {

struct Board;

/// A level that cannot be built or played. The message names the level and, where one is to blame, the cell.
struct LevelError : std::runtime_error {
    LevelError(const Board& level, std::string_view problem);
};

/// Runs `action`, and turns whatever it throws into a `LevelError`.
template <class Action>
decltype(auto) BlameLevel(const Board& level, Action&& action) {
    try {
        return action();
    } catch (const LevelError&) {
        throw;
    } catch (const std::exception& error) {
        throw LevelError(level, error.what());
    }
}

}  // namespace Jastrel::Gameplay
