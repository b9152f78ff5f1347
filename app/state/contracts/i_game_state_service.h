#pragma once

#include <string>

#include "app/common/contracts/primitives.h"
#include "app/state/model/game_state.h"

namespace Vantor {

/// The one-time corrections of a saved state.
enum class GameStateFix { CoinsMultiplyFix };

/// Owns the player's state. Change it in place, then ask for a save.
class IGameStateService {
public:
    /// Where the player prefs keep the state, scrambled.
    static constexpr std::string_view kStateKey = "gs";

    virtual ~IGameStateService() = default;

    /// Raised each time a state has been installed.
    virtual Event<>& OnGameStateSet() = 0;
    /// Raised when a request to save ends: true when something was written, and all of it arrived.
    virtual Event<bool>& OnSave() = 0;

    virtual bool HasGameState() const = 0;
    /// Throws before the first one is installed. Every load replaces it, so keep no reference.
    virtual Vantor::GameState& GameState() const = 0;
    /// The player's level, as far as the map has boards.
    virtual int Level() const = 0;

    /// Installs the device's state, merged with the cloud's for a signed-in player, or else a new player's.
    /// It waits for the content settings.
    virtual void Load() = 0;
    /// Writes to the device now, if anything has changed.
    virtual void Save() = 0;
    /// Writes to the device and the cloud in the next frame, once however often it is asked.
    virtual void SaveAndSync() = 0;

    virtual void CheckForGameStateFix() = 0;
    /// Whether that fix was applied during this run.
    virtual bool WasFixed(GameStateFix fix) const = 0;

    // Each of these saves.
    virtual void SetForceDisableAds(bool disable) = 0;
    virtual void SetKestrelRageValuesMap(const std::string& configId, LiveOpValues values) = 0;
    /// Throws when nothing is stored under that id.
    virtual void SetKestrelRageValuesMapState(const std::string& configId, std::string state) = 0;
    virtual void ResetKestrelRageValuesMap(const std::string& configId) = 0;
};

}  // namespace Vantor
