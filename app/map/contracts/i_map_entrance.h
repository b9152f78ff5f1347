#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Flags: what has happened since the map was last seen.
enum class MapEntranceState {
    None = 0,
    Conquer = 1,  ///< a level was won for the first time
    Won = 2,
    OpenNext = 4,              ///< the visit ends with the next level's start popup
    Synchro = 8,               ///< entering runs no steps
    SubscreenTransition = 16,  ///< the player comes from the bottom bar, and entering runs no steps
    Abort = 32,                ///< a step has taken over the rest of the visit
    GameStart = 64,
    OpenPersonalizedAds = 128,
    RegisteredAction = 256,
};

constexpr MapEntranceState operator|(MapEntranceState a, MapEntranceState b) {
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a combination of flags is no enumerator.
    return static_cast<MapEntranceState>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Contains(MapEntranceState state, MapEntranceState flags) {
    return (state | flags) == state;
}

/// The chain of steps that greets the player at each visit to the map.
class IMapEntrance {
public:
    virtual ~IMapEntrance() = default;

    /// Visits in this run.
    virtual int MapEntranceCounter() const = 0;
    /// For the next visit; leaving the map clears the flags.
    virtual void AddState(MapEntranceState state) = 0;
};

}  // namespace Vantor
