/*
 * Declares the starter of levels behind IStartManager, which keeps no state of a game between
 * calls.
 */
#pragma once

#include "app/game/contracts/game_view_services.h"
#include "app/game/contracts/level_start.h"

namespace Vantor {

class IApplicationServices;

class StartManager final : public IStartManager {
public:
    StartManager(IApplicationServices& shared, GameViewServices services) : shared_(shared), services_(services) {}

    void CallStart(std::shared_ptr<Board> board, GameType gameType, int extraMoves) override;

private:
    // Held by reference, so the application services must outlive this object.
    IApplicationServices& shared_;
    GameViewServices services_;
};

}  // namespace Vantor
