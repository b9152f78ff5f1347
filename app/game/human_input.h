#pragma once

#include "app/contracts/game/i_game.h"
#include "app/contracts/game/i_interactivity.h"
#include "app/contracts/i_application_services.h"
#include "app/contracts/views/i_game_hud.h"
#include "app/game/board_pointer.h"

namespace Vantor {

/// Passes on the player's taps on the board and on the boosters. One that comes while the board is busy is lost.
class HumanInput final : public IGameInput, private IInteractivity {
public:
    HumanInput(IApplicationServices& services, IGame& game, IGameHud& hud);

    const IInteractivity& Interactivity() const override { return *this; }
    void Destroy() override { listening_.End(); }

private:
    bool Enabled() const override;
    void OnInput(InputState state, Vec2 position);

    IApplicationServices& services_;
    IGame& game_;
    IGameHud& hud_;
    BoardPointer pointer_;
    Lifetime listening_;
};

}  // namespace Vantor
