#pragma once

#include <memory>
#include <string>

#include "app/common/contracts/primitives.h"
#include "app/common/model/game_type.h"
#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_interactivity.h"

namespace Vantor {

enum class ResourceType { Empty, Life, Fuel };

/// What starting a level costs.
class IResourceController {
public:
    virtual ~IResourceController() = default;

    virtual ResourceType Type() const = 0;
    virtual bool HasEnough() const = 0;
    virtual void Use() = 0;
    /// After a win. Fuel is not given back.
    virtual void Restore() = 0;
};

class IGameLogger {
public:
    virtual ~IGameLogger() = default;

    /// The special rules on the running board, joined with "/".
    virtual std::string GetBoardRules() = 0;
};

/// The running level, as the rest of the app sees it. Only the play service starts and ends it.
class IPlayManager {
public:
    virtual ~IPlayManager() = default;

    /// Raised at most once for a game.
    virtual Event<const LastGameInfo&>& OnPlayManagerSettle() = 0;

    /// Null before the first level. A destroyed game stays here until the next one starts.
    virtual std::shared_ptr<IGame> Game() const = 0;
    /// A grand prix level answers `EndlessLevels`.
    virtual Vantor::GameType GameType() const = 0;
    /// The game type that the level was started as: `GoldenGrandPrix` for a grand prix level, else `GameType`.
    virtual Vantor::GameType StartedAs() const = 0;
    /// The board's position on the map; 0 without a game.
    virtual int Position() const = 0;
    /// The level's number within its game type.
    virtual int CurrentLevel() const = 0;
    /// The model id of the event occurrence that the level was started for; 0 outside events.
    virtual int CurrentId() const = 0;

    /// Null until the intro is over.
    virtual IGameInput* Input() const = 0;
    virtual IGameLogger& GameLogger() const = 0;
    virtual IResourceController& ResourceController() const = 0;

    /// Settles the level as `Terminate`; the game stays on screen. A level that is already won or lost stays so.
    virtual void GameForfeit() = 0;
    /// After a continue: the level is open again, and its helping behaviours are attached anew.
    virtual void ReinitGateKeeper() = 0;
};

}  // namespace Vantor
