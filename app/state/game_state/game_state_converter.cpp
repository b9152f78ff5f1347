/*
 * Runs numbered corrections over a loaded state. Each table row pairs a number with a content
 * switch and a function; Fix goes through the rows in order and records in the state how far it
 * has come, so that a correction is not repeated.
 */
#include "app/state/game_state/game_state_converter.h"

#include <array>

#include "app/play/contracts/i_coins_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/list.h"

namespace Vantor {

namespace {

struct FixRule {
    GameStateFix type;
    int conversion;
    bool Gatekeeper::* isActive;
    void (*apply)(const GameStateConverter::Peers&, GameState&);
};

void MultiplyCoins(const GameStateConverter::Peers& peers, GameState& state) {
    peers.coins->SetCoinsAndSynchronize(state.stats.coins * 10);
}

/// In ascending order of conversion.
constexpr std::array kFixes{FixRule{GameStateFix::CoinsMultiplyFix, 2, &Gatekeeper::multiplyGsCoins, MultiplyCoins}};

}  // namespace

int GameStateConverter::MaxConversionLevel() const {
    const Gatekeeper& switches = peers_.settings.GetGatekeeper();
    return List::Sum(kFixes, [&](const FixRule& fix) { return switches.*fix.isActive ? 1 : 0; });
}

// Looks at the highest number alone and not at the switches, so true does not promise that Fix
// will change anything.
bool GameStateConverter::ShouldFix(int conversion) {
    return conversion < kFixes.back().conversion;
}

void GameStateConverter::Fix(GameState& state) {
    for (const FixRule& fix : kFixes) {
        // A fix that is switched off is passed over without raising the number, so it can still
        // run once the content switches it on.
        if (state.conversion >= fix.conversion || !(peers_.settings.GetGatekeeper().*fix.isActive)) continue;
        fix.apply(peers_, state);
        applied_.push_back(fix.type);
        state.conversion = fix.conversion;
    }
}

bool GameStateConverter::WasFixed(GameStateFix fix) const {
    return List::Contains(applied_, fix);
}

}  // namespace Vantor
