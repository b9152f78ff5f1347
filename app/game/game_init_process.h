/*
 * Declares the step that readies a created game; it holds references to the peers and the game
 * service, so both must outlive it.
 */
#pragma once

#include "app/game/contracts/i_game_service.h"
#include "app/game/game_peers.h"

namespace Vantor {

class GameInitProcess final : public IGameInitProcess {
public:
    /// `games` is the service that owns it.
    GameInitProcess(const GamePeers& peers, IGameService& games) : peers_(peers), games_(games) {}

    void Process(IGame& game, IGameHud& hud) override;
    void GateKeeperProcess(IGame& game) override;

private:
    const GamePeers& peers_;
    IGameService& games_;
};

}  // namespace Vantor
