#pragma once

#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_game_service.h"

namespace Vantor {

class GameInitProcess final : public IGameInitProcess {
public:
    explicit GameInitProcess(IApplicationServices& services) : services_(services) {}

    void Process(IGame& game, IGameHud& hud) override;
    void GateKeeperProcess(IGame& game) override;

private:
    IApplicationServices& services_;
};

}  // namespace Vantor
