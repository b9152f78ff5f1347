#pragma once

#include <functional>

#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

class ICarServices;

using EditSettings = std::function<void(Settings&)>;

/// The three steps below in one: the real state services, the built-in content, and a new player (or the one that was
/// saved in this process before).
void AddStateWithNewPlayer(ICarServices& services, const EditSettings& edit = {});

/// Preferences, storage, the app state, settings, the game state, items and boards. The cloud refuses every request,
/// unless the container has an `ICloudProfile` already. A service that must hear `OnSettingsSet` or `OnGameStateSet`
/// is added after this step.
void AddStateServices(ICarServices& services);

/// Installs the built-in settings, as changed by `edit`, and boards; adds the episodes. `GameStateService().Load()`
/// comes next.
void InstallBuiltInContent(ICarServices& services, const EditSettings& edit = {});

}  // namespace Vantor
