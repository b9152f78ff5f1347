/*
 * Carries the player's taps into a game. Pointer states are polled on each update and given to the
 * session as grid cells, while clicks on the booster panel go to the boost service. Both paths
 * pass the same Enabled test, which the panel also gets as an interactive check.
 */
#include "app/game/human_input.h"

#include "app/contracts/foundation/i_event_service.h"
#include "app/contracts/foundation/i_rx_service.h"
#include "app/contracts/game/i_board_view.h"
#include "app/contracts/play/i_boost_service.h"
#include "gameplay/setup/game_session.h"

namespace Vantor {

HumanInput::HumanInput(IApplicationServices& services, IGame& game, IGameHud& hud)
    : services_(services), game_(game), hud_(hud), pointer_(services.GetRuntime()), listening_(game.Life()) {
    services.Rx().Update(listening_, [this](std::int64_t) {
        for (const auto& [state, position] : pointer_.Poll()) OnInput(state, position);
    });
    hud.BoostPanel().AddInteractiveCheck(game.Life(), [this] { return Enabled(); });
    hud.BoostPanel().OnClicked().Subscribe(listening_, [this](BoostType type, int quantity) {
        if (Enabled()) services_.BoostService().BoostClicked(type, quantity);
    });
}

bool HumanInput::Enabled() const {
    return game_.Session().AcceptsTaps() && hud_.RibbonPanel().Animator().IsEnabled();
}

void HumanInput::OnInput(InputState state, Vec2 position) {
    // One poll can bring several states, and handling an earlier one may end the listening or make
    // the board busy, so the test is repeated.
    if (!listening_.Alive() || !Enabled()) return;
    const Point cell = game_.View().PositionProvider().GetGridPosition(position);
    const std::optional<PlayerInputType> type = game_.Session().OnInput(state, cell);
    // The session sees other states too, but the event goes out only for a Hit that it recognised
    // as an input.
    if (type && state == InputState::Hit) services_.EventService().PlayerInput(*type, cell);
}

}  // namespace Vantor
