#pragma once

#include <memory>
#include <string>

#include "app/common/contracts/primitives.h"
#include "app/common/model/game_type.h"
#include "app/game/contracts/i_game_history.h"
#include "gameplay/boosters/i_boost_controller.h"
#include "gameplay/boosters/i_garage_controller.h"
#include "gameplay/level/board.h"
#include "gameplay/level/game_settings.h"
#include "gameplay/score/star_controller.h"
#include "shared/core/lifetime.h"

namespace Jastrel::Gameplay {
class BoardModel;
class GameSession;
class IPlayedLevel;
}  // namespace Jastrel::Gameplay

namespace Vantor {

class IBoardView;
class ISuggestBoostBehaviour;

/// One played level. It is passed by reference; whoever needs it later, as a popup does, keeps `shared_from_this()`.
/// A destroyed game can still be read, its score and history included, but its view shows nothing.
class IGame : public std::enable_shared_from_this<IGame> {
public:
    virtual ~IGame() = default;

    /// Ends when the game is destroyed. Give it to every timer, tween, task and subscription that touches the game.
    virtual LifetimeRef Life() const = 0;

    /// New for every game.
    virtual const std::string& GameId() const = 0;
    virtual GameType Type() const = 0;
    virtual int Position() const = 0;
    virtual const Jastrel::Gameplay::Board& Board() const = 0;
    /// The very record that the game was created from: the one to play again.
    virtual const std::shared_ptr<Jastrel::Gameplay::Board>& SharedBoard() const = 0;
    virtual const GameSettings& Settings() const = 0;
    virtual const BoardModel& Model() const = 0;

    /// The rules with their clock: taps and the rush hour go through it, and so does the board for those who build
    /// or drive its rules.
    virtual GameSession& Session() const = 0;
    /// The level as the screens see it: its grid, moves, score, goals and end.
    virtual IPlayedLevel& Controller() const = 0;
    virtual IBoardView& View() const = 0;
    /// Empty until `Init`.
    virtual IGameHistory& History() const = 0;

    /// These three throw before `Init`.
    virtual StarController& Stars() const = 0;
    virtual IBoostController& Boost() const = 0;
    virtual IGarageController& Garage() const = 0;

    /// Attaches the advice to the rules; it may detach itself.
    virtual void Advise(std::unique_ptr<ISuggestBoostBehaviour> advice) = 0;
    /// The first advice still attached, or null.
    virtual ISuggestBoostBehaviour* SuggestBoost() const = 0;

    /// After the board is built, before the intro.
    virtual void Init() = 0;
    /// After the intro. Taps are let in by `Session().OpenForTaps()`, which may end the game at once.
    virtual void Start() = 0;
};

}  // namespace Vantor
