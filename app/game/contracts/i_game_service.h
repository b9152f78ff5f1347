#pragma once

#include <memory>
#include <optional>

#include "app/common/contracts/primitives.h"
#include "app/game/contracts/i_game.h"
#include "engine/platform/geometry.h"

namespace Vantor {

class IGameHud;
class IGameInput;
class IGameViewModel;

struct GameInitData {
    GameType type = GameType::None;
    GameSeedsModel seeds;
    int extraMoves = 0;
    bool haveInfiniteLives = false;
    bool isBoostTutorial = false;
    /// Given to replay a game; otherwise it is drawn. See `SessionOptions`.
    std::optional<int> wildcardSeed{};
};

class IGameInitProcess {
public:
    virtual ~IGameInitProcess() = default;

    /// Builds a new game's board: fields, rules, seeded layout and tiles. Throws `LevelError`.
    virtual void Process(IGame& game, IGameHud& hud) = 0;
    /// Attaches the helping behaviours that the content switches on. Part of `Process`, and run again after a continue.
    virtual void GateKeeperProcess(IGame& game) = 0;
};

/// Holds the one running game, and updates it every frame. A game goes through `CreateGame`, `InitProcess().Process`,
/// `IGame::Init`, its intro and `IGame::Start`, and may be destroyed at any point.
class IGameService {
public:
    virtual ~IGameService() = default;

    /// The game is already gone.
    virtual Event<>& OnDestroyGame() = 0;

    /// Throws until the views have been made and have set it.
    virtual IGameViewModel& GameViewModel() const = 0;
    virtual void SetGameViewModel(std::shared_ptr<IGameViewModel> viewModel) = 0;

    virtual bool InGame() const = 0;
    /// Null outside a level.
    virtual std::shared_ptr<IGame> Game() const = 0;

    /// Destroys a running game first. `gameAnchors` is the board's area in fractions of the screen. Throws
    /// `LevelError`, leaving no game.
    virtual std::shared_ptr<IGame> CreateGame(Rect gameAnchors, std::shared_ptr<Board> board,
                                              GameInitData initData) = 0;
    virtual IGameInitProcess& InitProcess() = 0;
    /// Hands the running game to the player, after `IGame::Start`. The input is valid for as long as its `IGame` is.
    virtual IGameInput& CreateInput(IGameHud& hud) = 0;
    /// Safe inside the game's own callbacks, and without a game.
    virtual void DestroyActiveGame() = 0;

    /// Throws for a goal that the content has no row for.
    virtual GameTarget CreateTargetSettings(const TargetData& target) const = 0;
};

}  // namespace Vantor
