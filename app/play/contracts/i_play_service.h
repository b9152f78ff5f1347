#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/common/contracts/primitives.h"
#include "app/game/contracts/continues.h"
#include "app/play/contracts/i_play_manager.h"
#include "gameplay/level/game_settings.h"

namespace Vantor {

/// A restart needs a life or fuel that the player lacks.
struct ShowNoResourceParameters {
    ResourceType type = ResourceType::Empty;
    std::function<void()> onSuccess;  ///< restarts the level
    std::function<void()> onFail;
};

/// Starts, restarts and ends the levels of every game type. A start takes the life or fuel without checking for it.
/// A level that cannot be built costs nothing: it is logged as an error, and the player is back on the map.
class IPlayService {
public:
    virtual ~IPlayService() = default;

    /// The listener covers the screen and then calls the action, which runs the level.
    virtual Event<std::function<void()>>& OnShowGameLoader() = 0;
    /// The board is built; the intro is still to come.
    virtual Event<IGame&>& OnStart() = 0;
    /// The intro is over and the player may tap.
    virtual Event<IGame&>& OnLoaded() = 0;
    virtual Event<const ShowPopupParameters&>& OnShowContinuesPopup() = 0;
    /// A loss settles before its animation, a win after its outro. `Restart` raises `Terminate`, even after a loss.
    virtual Event<GameResult>& OnGameSettle() = 0;
    /// Raised before the win is recorded, so the level may not be conquered yet.
    virtual Event<IGame&>& OnShowLevelWin() = 0;
    virtual Event<IGame&>& OnShowLevelLose() = 0;
    virtual Event<const ShowNoResourceParameters&>& OnShowNoResource() = 0;
    /// The game screen is being left; the game still exists.
    virtual Event<>& OnGameEnd() = 0;

    /// Null outside a level.
    virtual IPlayManager* Manager() const = 0;
    /// The game being played, or null between games.
    std::shared_ptr<IGame> RunningGame() const {
        const IPlayManager* const manager = Manager();
        return manager != nullptr ? manager->Game() : nullptr;
    }
    /// Empty from a start until that level settles.
    virtual std::optional<Vantor::LastGameInfo> LastGameInfo() const = 0;

    /// Given the very board that is in play, these three restart it in place.
    virtual void StartNormalGame(std::shared_ptr<Board> board, int freeMoves) = 0;
    virtual void StartEndlessLevelGame(std::shared_ptr<Board> board, int freeMoves) = 0;
    virtual void StarGrandPrixEndlessLevelGame(std::shared_ptr<Board> board, int freeMoves) = 0;

    virtual void StartRewardRushGame(std::shared_ptr<Board> board) = 0;
    virtual void StartRewardRushExtendedGame(std::shared_ptr<Board> board) = 0;
    virtual void StartTropicalAdventureGame(std::shared_ptr<Board> board) = 0;
    /// Level 1 for a new player, without the game loader.
    virtual void StartFirstGame() = 0;

    /// The next game to start takes these in place of its seed provider's, and leaves nothing else to chance: the same
    /// taps then give the game that the level tools play. For tests and the developer console.
    virtual void UseSeedsForNextGame(GameSeedsModel seeds) = 0;

    /// The same board again, or `OnShowNoResource` when the player cannot pay for it.
    virtual void Restart(std::function<void()> onFail) = 0;
    /// Another board on the same screen, with no check and no settlement.
    virtual void Reload(std::shared_ptr<Board> board) = 0;
    /// The game screen calls it when it is hidden. An unsettled game settles as `Terminate`. Safe outside a level.
    virtual void EndGame() = 0;
};

}  // namespace Vantor
