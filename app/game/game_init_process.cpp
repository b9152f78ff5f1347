#include "app/game/game_init_process.h"

#include "app/contracts/analytics/i_funnel_service.h"
#include "app/contracts/game/i_game_service.h"
#include "app/contracts/state/i_game_state_service.h"
#include "app/contracts/state/i_settings_service.h"
#include "app/contracts/ui/i_game_view_model.h"
#include "app/contracts/ui/i_layers.h"
#include "app/game/game.h"
#include "app/game/pre_loader_process.h"
#include "app/game/suggest_boost_behaviour.h"
#include "gameplay/setup/level_error.h"

namespace Vantor {

void GameInitProcess::Process(IGame& game, IGameHud& hud) {
    PreLoaderProcess(services_);
    game.Session().CreateFields();
    game.Session().CreateRules();
    BlameLevel(game.Board(),
               [&] { dynamic_cast<Game&>(game).View().Build(hud, services_.GameService().GameViewModel().Layers()); });
    GateKeeperProcess(game);
}

void GameInitProcess::GateKeeperProcess(IGame& game) {
    IFunnelService* const funnel = services_.Find<IFunnelService>();  // the level editor counts no attempts
    if (funnel == nullptr || game.Position() != services_.GameStateService().Level()) return;
    if (funnel->LevelFunnel().FailCount() < services_.SettingsService().GetParameters().suggestBoostMinFailCount)
        return;
    game.Advise(std::make_unique<SuggestBoostBehaviour>(services_, game));
}

}  // namespace Vantor
