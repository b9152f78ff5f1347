#pragma once

#include <vector>

#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

class ICarServices;

/// Applies the numbered fixes that a state has not had, as far as the content switches them on.
class GameStateConverter {
public:
    explicit GameStateConverter(ICarServices& services) : services_(services) {}

    /// How many fixes are switched on. A new player's state starts at this number.
    int MaxConversionLevel() const;
    static bool ShouldFix(int conversion);
    void Fix(GameState& state);
    bool WasFixed(GameStateFix fix) const;

private:
    ICarServices& services_;
    std::vector<GameStateFix> applied_;
};

}  // namespace Vantor
