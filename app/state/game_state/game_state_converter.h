#pragma once

#include <vector>

#include "app/common/contracts/service_slots.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

class ICoinsService;
class ISettingsService;

/// Applies the numbered fixes that a state has not had, as far as the content switches them on.
class GameStateConverter {
public:
    /// The content's switches turn the fixes on; a fix may correct the wallet, which is made later.
    struct Peers {
        const ISettingsService& settings;
        Late<ICoinsService> coins;
    };

    explicit GameStateConverter(Peers peers) : peers_(peers) {}

    /// How many fixes are switched on. A new player's state starts at this number.
    int MaxConversionLevel() const;
    static bool ShouldFix(int conversion);
    void Fix(GameState& state);
    bool WasFixed(GameStateFix fix) const;

private:
    Peers peers_;
    std::vector<GameStateFix> applied_;
};

}  // namespace Vantor
